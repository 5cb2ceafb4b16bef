// The program: start the application, show the main window, run until it is closed.
#include "Forms.h"
#include "Styles.h"
#include "U_num.h"

int main()
{
    // The command line is not read: the program has no options.
    TApplication Program;
    try
    {
        Application->Initialize();
        Application->MainFormOnTaskBar = true;
        // Without the style the program runs on in the default look.
        TStyleManager::TrySetStyle(u"Iceberg Classico");
        Application->Title = u"Tellvarion";
        Application->CreateForm(FormNaL);
        Application->Run();
    }
    catch (...)
    {
        Application->HandleException();
    }
    return 0;
}
