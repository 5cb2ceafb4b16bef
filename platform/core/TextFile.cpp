#include "TextFile.h"

#include "Exception.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace
{
constexpr char Utf8Signature[] = "\xEF\xBB\xBF";

UnicodeString SystemMessage(int Error)
{
    return UnicodeString::FromUtf8(std::strerror(Error));
}
} // namespace

void WriteUtf8TextFile(const UnicodeString& Path, const UnicodeString& Text)
{
    const std::string Name = Path.ToUtf8();
    std::FILE* File = std::fopen(Name.c_str(), "wb");
    if (!File)
        throw Exception(u"Cannot create file \"" + Path + u"\". " + SystemMessage(errno));
    const std::string Bytes = Utf8Signature + Text.ToUtf8();
    const bool Written = std::fwrite(Bytes.data(), 1, Bytes.size(), File) == Bytes.size();
    const int WriteError = errno;
    // Closing flushes: a full disk may show only here.
    const bool Closed = std::fclose(File) == 0;
    if (!Written || !Closed)
        throw Exception(u"Cannot write to file \"" + Path + u"\". " + SystemMessage(Written ? errno : WriteError));
}
