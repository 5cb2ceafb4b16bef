// A number speller outside any window: the status note is kept in a string.
#pragma once

#include "NumberSpeller.h"
#include "PrintTo.h"

#include <memory>

class TTestSpeller : public TNumberSpeller
{
public:
    explicit TTestSpeller(int Language = 6, int Gender = 1, char16_t Thousand = u',', char16_t Decimal = u'.')
    {
        Translator = std::make_unique<TLanguageWords>(Language);
        GenderIndex = Gender;
        ThousandSeparator = Thousand;
        DecimalSeparator = Decimal;
    }

    UnicodeString Spell(const UnicodeString& Number)
    {
        UnicodeString Text = Number;
        return SpellNumber(Text);
    }

    UnicodeString Note;

protected:
    void SetStatusNote(const UnicodeString& Text) override { Note = Text; }
};
