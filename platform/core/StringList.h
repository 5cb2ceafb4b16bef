// A list of strings whose text is every item followed by CR LF.
#pragma once

#include "UnicodeString.h"

#include <cstddef>
#include <utility>
#include <vector>

class TStringList
{
public:
    int Count() const { return static_cast<int>(FItems.size()); }
    // Room for this many items, made once before a long run of Add.
    void SetCapacity(int Value) { FItems.reserve(static_cast<std::size_t>(Value > 0 ? Value : 0)); }
    int Add(UnicodeString Item)
    {
        FItems.push_back(std::move(Item));
        return Count() - 1;
    }
    // 0-based, as the items of a list are counted.
    const UnicodeString& operator[](int Index) const { return FItems[static_cast<std::size_t>(Index)]; }

    UnicodeString Text() const
    {
        std::size_t Length = 0;
        for (const UnicodeString& Item : FItems)
            Length += Item.Data().size() + 2;
        std::u16string Joined;
        Joined.reserve(Length);
        for (const UnicodeString& Item : FItems)
        {
            Joined += Item.View();
            Joined += u"\r\n";
        }
        return UnicodeString(std::move(Joined));
    }

private:
    std::vector<UnicodeString> FItems;
};
