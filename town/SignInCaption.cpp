#include "town/SignInCaption.h"

namespace bt {

std::string SignDayCaption(Language language, int day) {
    std::string number = std::to_string(day);
    switch (language) {
        case Language::CN:
            return "第" + number + "天";
        case Language::AR:
            return number + " يوم";
        case Language::EN:
            break;
    }
    return number + " DAY";
}

}  // namespace bt
