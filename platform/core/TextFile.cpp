#include "TextFile.h"

#include "Exception.h"
#include "WholeFile.h"

#include <string>

namespace
{
constexpr char Utf8Signature[] = "\xEF\xBB\xBF";
} // namespace

void WriteUtf8TextFile(const UnicodeString& Path, const UnicodeString& Text)
{
    TFileReplacement File(Path.ToUtf8());
    if (!File.IsOpen())
        throw Exception(u"Cannot create file \"" + Path + u"\". " + File.Reason());
    // Written in two pieces, so that a long text is not copied once more behind the signature.
    File.Write(Utf8Signature, sizeof Utf8Signature - 1);
    File.Write(Text.ToUtf8());
    if (!File.Commit())
        throw Exception(u"Cannot write to file \"" + Path + u"\". " + File.Reason());
}
