// SPDX-License-Identifier: MIT
// kestrune-cardsheet OUTPUT.png [RATIO]: writes a sheet of every card image
// drawn for the pixel ratio (1 unless given), for the docs and for review.
#include "CardSheet.h"

#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    QTextStream errors(stderr);
    bool ratioRead = arguments.size() < 3;
    const qreal ratio = ratioRead ? 1.0 : arguments.at(2).toDouble(&ratioRead);
    if (arguments.size() < 2 || arguments.size() > 3 || !ratioRead || ratio < 1 || ratio > 4) {
        errors << "usage: kestrune-cardsheet OUTPUT.png [RATIO 1..4]\n";
        return 2;
    }
    if (!kestrune::cardsheet::paintCardSheet(ratio).save(arguments.at(1))) {
        errors << "kestrune-cardsheet: cannot write " << arguments.at(1) << '\n';
        return 1;
    }
    return 0;
}
