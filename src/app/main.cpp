#include "app/CBrowserApp.h"

// The one application object. Its constructor reads the install directory before
// main() runs.
CBrowserApp theApp;

int main(int argc, char* argv[]) {
    return ui::RunApplication(argc, argv);
}
