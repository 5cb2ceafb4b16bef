/*
 * Hands an address to the desktop through QDesktopServices, unless a test has set a function,
 * which then takes each address instead.
 */
#include "ShellApi.h"

#include "QtText.h"

#include <QDesktopServices>
#include <QUrl>

namespace
{
std::function<void(const UnicodeString&)>& TestOpener()
{
    static std::function<void(const UnicodeString&)> Opener;
    return Opener;
}
} // namespace

void ShellOpen(const UnicodeString& Address)
{
    if (TestOpener())
    {
        TestOpener()(Address);
        return;
    }
    QDesktopServices::openUrl(QUrl(ToQString(Address)));
}

void SetShellOpenerForTests(std::function<void(const UnicodeString&)> Opener)
{
    TestOpener() = std::move(Opener);
}
