/*
 * Holds the names and explanations of the ball kinds in three languages and picks one language's
 * table by number. Both lists of a table follow the order of Prop_Type, so adding or moving a kind
 * means the same change in both lists of each language. Neighbouring string literals with no comma
 * between them join into one text, which is how the long explanations are wrapped. A comma lost
 * between two entries would merge them, shift the later ones and leave the last one empty, and it
 * would still compile.
 */
#include "state/PropTexts.h"

namespace bt {
namespace {

// The texts are shown as written, line break and all; the languages do not say quite the same.
// Chinese.
const PropTextTable kChinese{
    {
        "长板球",
        "裂解球",
        "重量球",
        "炸弹球",
        "火焰球",
        "闪电球",
        "变化球",
        "破坏球",
        "进化球",
    },
    {
        "长板球：\r\n碰到玩家木板时触发，木板长度变长，长板球变成普通小球。",
        "裂解球：\r\n每次被玩家木板反弹都会分裂出一个普通小球。",
        "重量球：\r\n数字为2的小球，击中砖块时减少砖块数字2。",
        "炸弹球：\r\n带有数字的炸弹球，碰到砖块时爆炸，让一定范围内的所有砖块都减少炸弹球数值的数字"
        "，炸弹球变成普通小球。",
        "火焰球：\r\n击中砖块时，砖块会燃烧，砖块数字持续减一，火焰球初始带有数字，有砖块燃烧时燃烧"
        "球的数字也会持续减一，减少数字不随砖块数量而改变，燃烧的砖块越多越好，数字变成一时火焰球变"
        "成普通小球，同时砖块停止燃烧。",
        "闪电球：\r\n速度比普通小球快的小球。",
        "变化球：\r\n数字在0、1、2间随机变化的小球，每次发生反弹时数字都会变化。",
        "破坏球：\r\n碰到砖块时砖块数字不会减少，会给砖块附加一层破坏状态，破坏状态可以叠加，2秒钟"
        "减少一层，最高三层，每叠加一层，该砖块被碰到时数字减少时多减少一。",
        "进化球：\r\n初始1级，数字1，可以升级进化，每让砖块数字减少一次，经验+"
        "1，小球可以升级进化，升级后数字加一，最高5级，升级需要的经验随等级增加。",
    },
};

// English.
const PropTextTable kEnglish{
    {
        "Long Cricket",
        "Split ball",
        "Weight ball",
        "Bomb ball",
        "Flame ball",
        "Lightning Ball",
        "Changing ball",
        "Wrecking ball",
        "Evolution Ball",
    },
    {
        "Long Cricket: \r\nTriggered when it touches the player's board, the length of the board "
        "becomes longer, and the long cricket becomes an ordinary small ball.",
        "Split ball: \r\nEvery time it is bounced by the player's board, it will split into an "
        "ordinary ball.",
        "Weight ball: \r\nA small ball with the number 2. When hitting a brick, the number of the "
        "brick is reduced by 2.",
        "Bomb ball: \r\nA bomb ball with a number that explodes when it hits a brick, so that all "
        "the bricks within a certain range reduce the number of the bomb ball, and the bomb ball "
        "becomes an ordinary small ball.",
        "Flame ball: \r\nWhen hitting a brick, the brick will burn, and the brick number will "
        "continue to decrease by one. The flame ball initially has a number. When the brick is "
        "burning, the number of the burning ball will also continue to decrease by one. The number "
        "of reductions does not vary with the number of bricks. Change, the more bricks burn, the "
        "better, the number becomes a moment when the flame ball turns into an ordinary ball, and "
        "the bricks stop burning at the same time.",
        "Lightning Ball: \r\nA small ball that is faster than an ordinary ball.",
        "Changing ball: \r\nA small ball whose number changes randomly between 0, 1, and 2. The "
        "number will change every time it bounces.",
        "Wrecking ball: \r\nThe number of bricks will not decrease when it touches a brick. A "
        "layer of damage state will be added to the brick. The damage state can be superimposed. "
        "When it hits, the number decreases by one more.",
        "Evolution Ball: \r\nThe initial level is 1, the number is 1, you can upgrade and evolve. "
        "Every time the number of bricks is reduced, the experience is +1, and the ball can be "
        "upgraded and evolve. After the upgrade, the number is increased by one, up to 5 levels.",
    },
};

// Arabic.
const PropTextTable kArabic{
    {
        "لعبة الكريكيت الطويلة",
        "انقسام الكرة",
        "وزن الكرة",
        "كرة القنبلة",
        "كرة اللهب",
        "كرة البرق",
        "تغيير الكرة",
        "كرة هدم",
        "كرة التطور",
    },
    {
        "الكرة الطويلة:\r\n يتم تشغيلها عندما تلمس لوحة اللاعب ، ويصبح طول اللوحة أطول ، ويصبح "
        "الكريكيت الطويل كرة صغيرة عادية.",
        "انقسام الكرة:\r\n في كل مرة ترتد فيها لوحة اللاعب ، تنقسم إلى كرة عادية.",
        "كرة الوزن:\r\n كرة صغيرة برقم 2. عند ضرب لبنة ، يتم تقليل عدد الطوب بمقدار 2.",
        "كرة القنبلة:\r\n كرة قنبلة برقم ينفجر عندما تصطدم ببنة ، بحيث تقلل كل الطوب ضمن نطاق معين "
        "من عدد كرة القنبلة ، وتصبح كرة القنبلة كرة صغيرة عادية.",
        "كرة اللهب:\r\n عند الاصطدام بالقرميد ، سوف يحترق الطوب ، وسيستمر عدد الطوب في الانخفاض "
        "بمقدار واحد. تحتوي كرة اللهب في البداية على رقم. عندما يحترق الطوب ، سيستمر عدد الكرة "
        "المحترقة في الانخفاض بمقدار واحد. لا يختلف عدد التخفيضات مع عدد الطوب. التغيير ، كلما زاد "
        "احتراق الطوب ، كان ذلك أفضل ، يصبح الرقم لحظة تتحول فيها كرة اللهب إلى كرة عادية ، ويتوقف "
        "الطوب عن الاحتراق في نفس الوقت.",
        "كرة البرق:\r\n كرة صغيرة أسرع من الكرة العادية.",
        "كرة التغيير:\r\n كرة صغيرة يتغير رقمها عشوائياً بين 0 و 1 و 2. سيتغير الرقم في كل مرة ترتد "
        "فيها.",
        "كرة الهدم:\r\n لن ينخفض عدد الطوب عند ملامسته لبنة. ستتم إضافة طبقة من حالة التلف إلى "
        "الطوب. يمكن فرض حالة الضرر. عندما يضرب ، يتناقص الرقم بمقدار واحد آخر.",
        "كرة التطور:\r\n المستوى الأولي هو 1 ، الرقم هو 1 ، يمكنك الترقية والتطور. في كل مرة يتم "
        "فيها تقليل عدد الطوب ، تكون التجربة +1 ، ويمكن ترقية الكرة وتطويرها. بعد الترقية ، يتم "
        "زيادة الرقم بمقدار واحد ، حتى 5 مستويات.",
    },
};

}  // namespace

// Takes a plain int, so a stored number can be passed without first being turned into a Language.
// For language 1 and Prop_Type::Bomb, which is 3, the result is the English table, whose titles[3]
// is "Bomb ball" and whose explanations[3] opens with the same name. The tables and the literals
// they view last for the whole run, so the pointer and the views read through it may be kept.
const PropTextTable* FindPropTexts(int language) {
    switch (language) {
        // The case numbers repeat the values of Language by hand, so a change to that enum has to
        // be made here too.
        case 0:
            return &kChinese;
        case 1:
            return &kEnglish;
        case 2:
            // In this table the heading inside an explanation and the kind's title are not worded
            // alike in each case, so neither can be derived from the other; renaming a kind means
            // editing both lists.
            return &kArabic;
        default:
            // No other language stands in for an unknown number: 3 or -1 gives nullptr, and the
            // caller must test for it before reading a title. The lookups that take a Language
            // fall back to English instead.
            return nullptr;
    }
}

}  // namespace bt
