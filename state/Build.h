#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace bt {

// The town's four food buildings. The enumerator's name is also the stem of the building's
// preference keys ("BreadBuild", "BreadGrade", ...) and the name of its button in the town.
enum class Build : int32_t {
    Bread = 0,
    Hamburger = 1,
    Cheese = 2,
    Sugar = 3,
};

inline constexpr std::array<Build, 4> kBuilds{Build::Bread, Build::Hamburger, Build::Cheese,
                                              Build::Sugar};

// The building's place in tables kept in Build order.
[[nodiscard]] constexpr size_t BuildIndex(Build build) {
    return static_cast<size_t>(build);
}

[[nodiscard]] constexpr std::string_view BuildName(Build build) {
    constexpr std::array<std::string_view, 4> kNames{"Bread", "Hamburger", "Cheese", "Sugar"};
    return kNames[static_cast<size_t>(build)];
}

// One of the building's preference keys: its name followed by `suffix` ("Build", "Builds",
// "Grade", "Income").
[[nodiscard]] inline std::string BuildKey(Build build, std::string_view suffix) {
    std::string key(BuildName(build));
    key += suffix;
    return key;
}

}  // namespace bt
