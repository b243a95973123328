#include "CBrowserDlg.h"

#include "CResult.h"
#include "CountryTable.h"
#include "EditBox.h"
#include "MatchKeys.h"

// Only the selected entry counts, never the typed text: the row is found again from
// the entry's text, whatever the search mode. A text that matches no row opens the
// record opened last again.
void CBrowserDlg::OpenSelectedCountry() {
    UpdateData(true);
    UpdateData(false);
    CResult result;
    EditText = ListText;
    if (const std::optional<int> row = FindCountryIndex(EditText))
        SelectedCountry = CountryTable[static_cast<std::size_t>(*row)];
    result.Record = SelectedCountry;
    SearchEdit->setFocus();
    SelectEditText(0, 40);
    UpdateData(false);
    result.DoModal();
}
