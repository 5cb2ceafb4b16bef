// The Generate dialog: a list From, To, Increment or a set of random numbers between two limits,
// with the size questions and the offer to write a very long list to a file.
#pragma once

#include "Forms.h"
#include "GeneratedNumbers.h"
#include "RadioButton.h"
#include "StdControls.h"

class TFGenerate : public TForm
{
public:
    TGroupBox* GroupBox1;
    TRadioButton* RadioButton1;
    TRadioButton* RadioButton2;
    TPanel* Panel1;
    TLabel* Label1;
    TLabel* Label2;
    TLabel* Label4;
    TEdit* Edit1;
    TEdit* Edit2;
    TEdit* Edit3;
    TPanel* Panel2;
    TButton* Button1;
    TButton* Button2;

    void RadioButton1Click(TObject* Sender);
    void RadioButton2Click(TObject* Sender);
    void Button1Click(TObject* Sender);

    // The owner is the main window; the dialog is shown over it.
    explicit TFGenerate(TObject* Owner);
    ~TFGenerate() override;

    // Asks for a file name and writes the numbers the dialog describes into it, one a line.
    void WriteNumbersToFile();

private:
    void CreateComponents();
    // The numbers into File under the hourglass; false when the file could not be written whole.
    bool WriteNumbers(TNumberFileWriter& File);
};
