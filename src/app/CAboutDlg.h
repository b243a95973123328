#pragma once

#include "Dialog.h"

// The About box: the version, the maker's notice, and the way to the version history.
class CAboutDlg : public ui::Dialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);
    ~CAboutDlg() override;

    // The box is this many pixels shorter than its template.
    static constexpr int HeightCut = 75;

    // Opens ChangeLog.txt in the install directory with the desktop's application for
    // it; the box stays open.
    void OnViewHistory();

protected:
    bool OnInitDialog() override;
    void BindMessageMap() override;
};
