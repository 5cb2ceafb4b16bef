// The translation context and the operations that turn a whole number into words.
#pragma once

#include "LanguageWords.h"
#include "UnicodeString.h"

#include <cstdint>
#include <memory>
#include <string>

class TNumberSpeller
{
public:
    virtual ~TNumberSpeller() = default;

    // The translation context. Translator is replaced whole: reset() first, then the new record.
    std::unique_ptr<TLanguageWords> Translator;
    int GenderIndex = 0; // 0 feminine, 1 masculine, 2 neuter; -1 (no selection) reads column 0
    char16_t ThousandSeparator = u',';
    char16_t DecimalSeparator = u'.';
    UnicodeString ResultText;

    // Cleans Text in place: trims it, drops one separator at either end and every thousand
    // separator. Text that does not read as a number to its end becomes its unread rest in
    // double quotes; a reading that differs from the whole-number reading notes
    // "*** Check your \"Thousand separator\"".
    UnicodeString& CleanNumber(UnicodeString& Text);

    /**
     * Cleans Text in place and returns the words of its whole part in the current language:
     * the zero word, "(out of range)" from 10^15 in magnitude, or a note on unreadable text.
     *
     * **Example** English (US), "1,234,567" with ',' as thousand separator:
     * "one million two hundred thirty-four thousand five hundred sixty-seven".
     */
    UnicodeString SpellNumber(UnicodeString& Text);
    // The same, with the words written into Words (replacing what it held), so that a caller
    // spelling many numbers reuses one string's room.
    void SpellNumber(UnicodeString& Text, UnicodeString& Words);

    // Words of 0 to 999 (empty for 0); Gender -1 means GenderIndex.
    UnicodeString SpellGroup(const int& N, int Gender);
    // Exactly one of 1000^K, in the gender of GenderIndex.
    UnicodeString OneScaleWord(int K);
    // The name of 1000^K after Count, in the plural form the count asks for.
    UnicodeString ScaleWord(int K, int Count);

    UnicodeString SpellChineseJapanese(const std::int64_t& Value);
    UnicodeString SpellHindi(std::int64_t Value);

    // Czech and Russian forms chosen by the count in front: one, few or many.
    UnicodeString CzechScaleWord(int K, int Count) const;
    UnicodeString RussianScaleWord(int K, int Count) const;
    UnicodeString CzechKorunaWord(const UnicodeString& Count) const;
    UnicodeString CzechHalerWord(const UnicodeString& Count) const;
    UnicodeString RussianRubleWord(const UnicodeString& Count) const;
    UnicodeString RussianKopekWord(const UnicodeString& Count) const;

protected:
    // The status note: the window writes it to StatusBar1's simple text.
    virtual void SetStatusNote(const UnicodeString& Note) = 0;

    // SpellNumber, with the words appended to Out.
    void AppendNumberWords(UnicodeString& Text, std::u16string& Out);
    // CleanNumber, also handing back the whole value; false when the text does not read as a
    // number to its end (it is then its unread rest in quotes).
    bool CleanAndRead(UnicodeString& Text, std::int64_t& Whole);

private:
    int LanguageIndex() const { return Translator ? Translator->LanguageIndex : -1; }

    // The words of a non-zero value below 10^15 in magnitude, appended to Out: by groups of a
    // thousand, by the Chinese and Japanese groups of ten thousand, by the Hindi pairs of digits.
    void AppendGeneralWords(std::int64_t Value, std::u16string& Out) const;
    void AppendChineseJapanese(std::int64_t Value, std::u16string& Out) const;
    void AppendHindi(std::int64_t Value, std::u16string& Out) const;

    const TCell& OneScaleCell(int K) const;
    const TCell& ScaleCell(int K, int Count) const;
};

// Plural category of a count: one (1, 21, 101, ...), few (2 to 4, 22 to 24, ...) or many
// (the rest: 0, 5 to 20, 11 to 19 after any hundreds, every negative count).
enum class TPluralCategory
{
    One,
    Few,
    Many
};
TPluralCategory PluralCategory(std::int64_t N);
