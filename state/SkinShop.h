#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace bt {

// One skin shop's tables and its saved skin states. The paddle shop and the background shop are
// the same shop with their own keys, looks, unlock ways and prices.
class SkinShop {
  public:
    // What sets one shop apart from the other.
    struct Config {
        std::string_view stateKey;    // skin k's state is saved as stateKey + k ("plate12")
        std::string_view lookPrefix;  // skin k looks like lookPrefix + k + ".svg"
        std::span<const int> unlockWay;
        std::span<const int> price;  // one entry per skin
    };
    static const Config kPlate;
    static const Config kBackground;

    explicit SkinShop(const Config& config);

    std::vector<std::string> look;  // per skin
    // How each skin is unlocked: 0 three rewarded ads, 1 coins, 2 stars.
    static constexpr int kByAds = 0;
    static constexpr int kByCoins = 1;
    static constexpr int kByStars = 2;
    std::vector<int> unlockWay;
    std::vector<int> price;  // empty until FillPrices
    int usingNum = 0;
    std::vector<int> data;  // the shop's copy of every skin state

    [[nodiscard]] size_t count() const { return config_->price.size(); }
    void FillPrices();

    // Skin states: 0 locked, 1 unlocked, 2 in use.
    void SaveUnlock(int num) const;
    // The old skin becomes unlocked, then the new one in use (so equal numbers end in use).
    void ReplaceUsing(int lastNum, int newNum) const;
    [[nodiscard]] int Read(int num) const;
    // Puts skin 0 in use.
    void InitializeUsing() const;

  private:
    const Config* config_;
};

}  // namespace bt
