#include "CurrencySpeller.h"

UnicodeString TCurrencySpeller::SpellAmount(UnicodeString Amount)
{
    return Amount;
}
