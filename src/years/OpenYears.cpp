// SPDX-License-Identifier: GPL-3.0-or-later
#include "years/OpenYears.h"

#include "years/YearsModule.h"

#include "res/Resources.h"
#include "ui/GiveFocusBack.h"
#include "ui/ShowWarning.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QLibrary>

#include <memory>

namespace years {

namespace {

// The module's function that makes the window, or the reason why there is none. The
// module stays loaded for the rest of the run: windows made by it live on its code.
CreateFunction LoadModule(const QString& folder, QString& error) {
    QLibrary module(QDir(folder).filePath(QStringLiteral(MUNDORA_YEARS_MODULE)));
    if (!module.load()) {
        error = module.errorString();
        return nullptr;
    }
    const auto version = reinterpret_cast<VersionFunction>(module.resolve(VersionSymbol));
    const auto create = reinterpret_cast<CreateFunction>(module.resolve(CreateSymbol));
    if (!version || !create || qstrcmp(version(), MUNDORA_VERSION) != 0) {
        error = QStringLiteral("%1 is not the module of Mundora %2.")
                    .arg(module.fileName(), QStringLiteral(MUNDORA_VERSION));
        return nullptr;
    }
    return create;
}

} // namespace

bool OpenYearsWindow(const QString& code, const QString& shownName, const Context& context,
                     QWidget* parent) {
    return OpenYearsWindow(code, shownName, context, parent,
                           QCoreApplication::applicationDirPath());
}

bool OpenYearsWindow(const QString& code, const QString& shownName, const Context& context,
                     QWidget* parent, const QString& moduleFolder) {
    QString error;
    const CreateFunction create = LoadModule(moduleFolder, error);
    if (!create) {
        const QString text =
            QStringLiteral("The years of %1 cannot be shown: %2").arg(shownName, error);
        ui::ShowWarning(text.toStdString(), res::LoadStringResource(res::AppNameStringId), parent);
        return false;
    }
    const std::unique_ptr<QDialog> window(create(code, shownName, context, parent));
    window->exec();
    if (parent)
        ui::GiveFocusBack(*parent->window());
    return true;
}

} // namespace years
