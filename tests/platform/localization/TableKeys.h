#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "platform/assets/Assets.h"

namespace bt {

// The keys of a shipped text table, in file order (the table itself only answers by key).
inline std::vector<std::string> TableKeys(const std::string& relative) {
    std::vector<std::string> keys;
    std::istringstream in(Assets::ReadText(relative).value_or(""));
    for (std::string line; std::getline(in, line);) {
        size_t start = line.find_first_not_of(" \t\r\xEF\xBB\xBF");
        size_t equals = line.find('=');
        if (start == std::string::npos || line[start] == '#' || equals == std::string::npos)
            continue;
        size_t end = line.find_last_not_of(" \t", equals - 1);
        keys.push_back(line.substr(start, end + 1 - start));
    }
    return keys;
}

}  // namespace bt
