#pragma once

namespace bt {

class MainBtnManager;
class RectTransform;

// The build panel and the upgrade panel of the town's buildings, hidden until opened.
void BuildBuildPanel(RectTransform& root, MainBtnManager& menus);
void BuildUpgradePanel(RectTransform& root, MainBtnManager& menus);

}  // namespace bt
