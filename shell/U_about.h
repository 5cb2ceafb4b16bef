// The About box: the program's name and version, what it does, and a mail link to its maker.
#pragma once

#include "ExtCtrls.h"
#include "Forms.h"
#include "StdControls.h"
#include "SystemCalls.h"

// The file version of a program file, from the version block compiled into it.
class TFileVersion
{
public:
    UnicodeString FileName;
    int Major = 0;
    int Minor = 0;
    int Release = 0;
    int Build = 0;

    // Reads the block of the running program, or of another program file; a file without one reads
    // 0.0.0.0.
    void Read();
    void Read(const UnicodeString& ProgramFile);
    // "Major.Minor", as the About box shows it.
    UnicodeString MajorMinorText() const;

private:
    void ReadFrom(const UnicodeString& File);
};

class TFAbout : public TForm
{
public:
    TBevel* Bevel1;
    TImage* Image1;
    TLabel* Label1;
    TLabel* Label8;
    TLabel* Label3;
    TButton* Button1;

    void Label3Click(TObject* Sender);

    explicit TFAbout(TObject* Owner);
    // Without an owner: the About command frees the box itself once it closes.
    TFAbout();
    ~TFAbout() override;
};
