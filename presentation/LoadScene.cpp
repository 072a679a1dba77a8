#include "presentation/LoadScene.h"

namespace bt {

void BuildLoadScene(Scene&) {}

}  // namespace bt
