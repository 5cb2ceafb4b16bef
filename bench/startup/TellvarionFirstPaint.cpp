// The program's start-up as it stands in shell/main.cpp, ending at the main window's first paint.
#include "FirstPaint.h"
#include "Forms.h"
#include "Styles.h"
#include "U_num.h"

int main()
{
    TApplication Program;
    Application->Initialize();
    Application->MainFormOnTaskBar = true;
    TStyleManager::TrySetStyle(u"Iceberg Classico");
    Application->Title = u"Tellvarion";
    Application->CreateForm(FormNaL);
    QuitAtFirstPaint(FormNaL);
    Application->Run();
    return 0;
}
