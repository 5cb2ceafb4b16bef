// Chinese and Japanese count in groups of ten thousand; Hindi in lakh and crore.
#include "SpellingTest.h"
#include "WordData.h"

namespace
{
constexpr int Chinese = Language::Chinese, Hindi = Language::Hindi, Romaji = Language::JapaneseRomaji,
              Kanji = Language::JapaneseKanji;

// One number and the exact text each of the three Chinese and Japanese spellers must return for
// it; Name supplies the name of the instantiated test.
struct TCjkCase
{
    const char16_t* Number;
    const char16_t* ChineseWords;
    const char16_t* KanjiWords;
    const char16_t* RomajiWords;
    const char* Name;
};

class ChineseJapaneseTest : public ::testing::TestWithParam<TCjkCase>
{
};

// The gender setting changes nothing in these languages.
TEST_P(ChineseJapaneseTest, SpellsInEveryGender)
{
    const auto& Case = GetParam();
    // Builds a fresh speller for each of the genders 0 to 2 and expects one and the same text from
    // all three, in each of the three languages.
    for (int Gender = 0; Gender < 3; ++Gender)
    {
        EXPECT_EQ(TTestSpeller(Chinese, Gender).Spell(Case.Number), UnicodeString(Case.ChineseWords));
        EXPECT_EQ(TTestSpeller(Kanji, Gender).Spell(Case.Number), UnicodeString(Case.KanjiWords));
        EXPECT_EQ(TTestSpeller(Romaji, Gender).Spell(Case.Number), UnicodeString(Case.RomajiWords));
    }
}

// Chinese says the digit one before 拾, 佰 and 仟, while Kanji and Romaji drop it there but keep it
// before 万, 億 and 兆. Only Chinese marks inner zeros, with one 零 per run of zeros and none at the
// end. So 10001 takes one after 万, but 100000002 takes none after its all-zero 万 group, and
// 1000500000000 none before 伍億. -0 spells as plain zero.
constexpr TCjkCase CjkCases[] = {
    {u"10", u"壹拾", u"拾", u"zyuu", "TenSaysItsDigitInChinese"},
    {u"11", u"壹拾壹", u"拾壱", u"zyuu iti", "TenAndOne"},
    {u"101", u"壹佰零壹", u"百壱", u"hyaku iti", "InnerZeroTensInChinese"},
    {u"110", u"壹佰壹拾", u"百拾", u"hyaku zyuu", "HundredAndTen"},
    {u"1000", u"壹仟", u"千", u"sen", "ThousandDigitOneSpokenOnlyInChinese"},
    {u"1010", u"壹仟零壹拾", u"千拾", u"sen zyuu", "ZeroHundredsBeforeTens"},
    {u"2000", u"貳仟", u"弐千", u"ni sen", "DoubledAndTrailingZerosGo"},
    {u"2005", u"貳仟零伍", u"弐千五", u"ni sen go", "OneZeroForTwoZeroDigits"},
    {u"2500", u"貳仟伍佰", u"弐千五百", u"ni sen go hyaku", "ThousandsAndHundreds"},
    {u"3050", u"叄仟零伍拾", u"参千五拾", u"san sen go zyuu", "ZeroHundredsThenTens"},
    {u"10000", u"壹万", u"壱万", u"iti man", "GroupOfOneAboveTheLast"},
    {u"10001", u"壹万零壹", u"壱万壱", u"iti man iti", "ZeroAfterNonZeroManGroup"},
    {u"11000", u"壹万壹仟", u"壱万千", u"iti man sen", "ThousandOfAHigherGroup"},
    {u"100200", u"壹拾万零貳佰", u"拾万弐百", u"zyuu man ni hyaku", "TensOfMan"},
    {u"20000005", u"貳仟万零伍", u"弐千万五", u"ni sen man go", "ThousandsOfManThenUnits"},
    {u"100000002", u"壹億貳", u"壱億弐", u"iti oku ni", "NoZeroAfterAZeroManGroup"},
    {u"1000500000000", u"壹兆伍億", u"壱兆五億", u"iti chou go oku", "OkuGroupNeverStartsWithZero"},
    {u"-2000", u"負貳仟", u"マイナス弐千", u"mainasu ni sen", "MinusWordKeptUntrimmed"},
    {u"123456789012345", u"壹佰貳拾叄兆肆仟伍佰陸拾柒億捌仟玖佰零壹万貳仟叄佰肆拾伍",
     u"百弐拾参兆四千五百六拾七億八千九百壱万弐千参百四拾五",
     u"hyaku ni zyuu san chou yon sen go hyaku roku zyuu nana oku hati sen kyuu hyaku iti man ni sen san byaku yon "
     u"zyuu go",
     "EveryGroupFull"},
    {u"1000000000000", u"壹兆", u"壱兆", u"iti chou", "ZeroGroupsVanishWithTheirScaleWords"},
    {u"999999999999999", u"玖佰玖拾玖兆玖仟玖佰玖拾玖億玖仟玖佰玖拾玖万玖仟玖佰玖拾玖",
     u"九百九拾九兆九千九百九拾九億九千九百九拾九万九千九百九拾九",
     u"kyuu hyaku kyuu zyuu kyuu chou kyuu sen kyuu hyaku kyuu zyuu kyuu oku kyuu sen kyuu hyaku kyuu zyuu kyuu "
     u"man kyuu sen kyuu hyaku kyuu zyuu kyuu",
     "Largest"},
    {u"0", u"零", u"〇", u"rei", "Zero"},
    {u"-0", u"零", u"〇", u"rei", "MinusZero"},
};
INSTANTIATE_TEST_SUITE_P(Words, ChineseJapaneseTest, ::testing::ValuesIn(CjkCases), CaseName<TCjkCase>);

TEST(ChineseJapaneseTablesTest, CellsAsTheSpellersReadThem)
{
    // Scales row 1 holds the thousand character. Kanji cells carry no leading blank while Romaji
    // cells start with one, and SpellGroup keeps that blank in its result.
    EXPECT_EQ(TLanguageWords(Chinese).Scales[1].View(), u"仟");
    EXPECT_EQ(TLanguageWords(Kanji).Scales[1].View(), u"千");
    EXPECT_EQ(TLanguageWords(Kanji).Units[11][0].View(), u"拾壱");
    EXPECT_EQ(TLanguageWords(Kanji).Units[99][0].View(), u"九拾九");
    EXPECT_EQ(TLanguageWords(Romaji).Units[19][0].View(), u" zyuu kyuu");
    EXPECT_EQ(TLanguageWords(Romaji).Units[21][0].View(), u" ni zyuu iti");
    TTestSpeller KanjiSpeller(Kanji, 2), RomajiSpeller(Romaji, 2);
    EXPECT_EQ(KanjiSpeller.SpellGroup(111, 0), UnicodeString(u"百拾壱"));
    EXPECT_EQ(RomajiSpeller.SpellGroup(111, 0), UnicodeString(u" hyaku zyuu iti"));
    // 600 comes back as the single sound-changed " roppyaku", not as " roku hyaku".
    EXPECT_EQ(RomajiSpeller.SpellGroup(600, 0), UnicodeString(u" roppyaku"));
    // For Kanji and Romaji the hundreds table and the followed-hundreds table are one and the
    // same, so a hundred reads alike whether or not more follows.
    EXPECT_EQ(LanguageData(Kanji)->Hundreds, LanguageData(Kanji)->HundredsFollowed);
    EXPECT_EQ(LanguageData(Romaji)->Hundreds, LanguageData(Romaji)->HundredsFollowed);
}

using HindiTest = TSpellingTest<TEveryGenderCase>;

// Gender is ignored for Hindi too, so each row's text must come out for every gender.
TEST_P(HindiTest, SpellsInEveryGender)
{
    ExpectSpelling(Hindi);
}

// Above a thousand the digits go in pairs, with lakh, crore, arab, kharab and neel each taking
// two: 123456789012345 splits as 12, 34, 56, 78, 90, 12 and 345. A bare 100 says सौ with no count,
// while 101 takes एक सौ.
constexpr TEveryGenderCase HindiCases[] = {
    {"Unit", u"5", u"पांच"},
    {"ExactHundred", u"100", u"सौ"},
    {"HundredFollowedByMore", u"101", u"एक सौ एक"},
    {"HazarCountOfOne", u"1000", u"एक हज़ार"},
    {"LakhCountOfOne", u"100000", u"एक लाख"},
    {"LakhsAndThousands", u"123456", u"एक लाख तेईस हज़ार चार सौ छप्पन"},
    {"Crore", u"10000000", u"एक करोड"},
    {"Arab", u"1000000000", u"एक अरब"},
    {"Kharab", u"100000000000", u"एक खरब"},
    {"Neel", u"10000000000000", u"एक नील"},
    {"EveryPairFull", u"123456789012345", u"बारह नील चौंतीस खरब छप्पन अरब अठहत्तर करोड नब्बे लाख बारह हज़ार तीन सौ पैंतालीस"},
    {"MinusWordThenHundreds", u"-123", u"घटाना एक सौ तेईस"},
    {"MinusWordBeforeTheHighestScale", u"-12345678901234",
     u"घटाना एक नील तेईस खरब पैंतालीस अरब सड़सठ करोड नवासी लाख एक हज़ार दो सौ चौंतीस"},
    {"ZeroPairsWriteNothing", u"10000001", u"एक करोड एक"},
    {"Largest", u"999999999999999",
     u"निन्यानवे नील निन्यानवे खरब निन्यानवे अरब निन्यानवे करोड निन्यानवे लाख निन्यानवे हज\u093Cार नौ सौ निन्यानवे"},
    {"Zero", u"0", u"\u0936\u0941\u0928\u094D\u092F"},
};
INSTANTIATE_TEST_SUITE_P(Words, HindiTest, ::testing::ValuesIn(HindiCases), CaseName<TEveryGenderCase>);

TEST(HindiTablesTest, DottedLettersUseTheCombiningNukta)
{
    const TLanguageWords Words(Hindi);
    // In rows 38, 48, 67 and 68 the dotted letter must be the base letter followed by the
    // combining nukta, never the single precomposed code point.
    for (const int Row : {38, 48, 67, 68})
    {
        const auto Word = Words.Units[Row][0].View();
        EXPECT_NE(Word.find(u"\u0921\u093C"), std::u16string_view::npos) << Row;
        EXPECT_EQ(Word.find(u'\u095C'), std::u16string_view::npos) << Row;
    }
    // Row 6 is pinned whole and row 36 by its first three code units.
    EXPECT_EQ(Words.Units[6][0].View(), u" \u091B\u0903");
    EXPECT_EQ(Words.Units[36][0].View().substr(0, 3), u" \u091B\u094D");
    // The plain hundreds row 1 has no count, the followed row 1 has एक, and row 9 keeps its count,
    // matching the 100 and 101 cases.
    EXPECT_EQ(Words.Hundreds[1][0].View(), u" सौ");
    EXPECT_EQ(Words.HundredsFollowed[1][0].View(), u" एक सौ");
    EXPECT_EQ(Words.Hundreds[9][0].View(), u" नौ सौ");
}
} // namespace
