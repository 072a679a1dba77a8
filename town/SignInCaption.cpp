/*
 * Builds day captions: Chinese wraps the number in two characters, Arabic puts its word after it,
 * and other values get the English form.
 */
#include "town/SignInCaption.h"

#include "platform/ui/Text.h"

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

// Position 0 holds day 1.
void WriteSignDayCaptions(const std::vector<Text*>& signDayNum, Language language) {
    for (size_t i = 0; i < signDayNum.size(); ++i)
        signDayNum[i]->text = SignDayCaption(language, static_cast<int>(i) + 1);
}

}  // namespace bt
