#include "CBrowserDlg.h"

void CBrowserDlg::OpenSelectedCountry() {}
