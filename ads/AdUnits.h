#pragma once

// The ad unit ids are settings of the build (-DBT_AD_UNIT_REWARDED=… and so on); these are the
// units of the local ad network.
#ifndef BT_AD_UNIT_REWARDED
#define BT_AD_UNIT_REWARDED "bricktown/rewarded/1"
#endif
#ifndef BT_AD_UNIT_INTERSTITIAL
#define BT_AD_UNIT_INTERSTITIAL "bricktown/interstitial/1"
#endif
#ifndef BT_AD_UNIT_BANNER
#define BT_AD_UNIT_BANNER "bricktown/banner/1"
#endif
