#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QMenu;

// A window's Open example: the example projects installed with the program, listed in
// `menu` each time `above` (the menu holding it) is about to show; choosing one hands
// its path to `open`.
class ExampleMenu : public QObject {
    Q_OBJECT
public:
    ExampleMenu(QMenu* above, QMenu* menu, std::function<void(const QString&)> open);

private:
    void Fill();

    QMenu* menu_;
    std::function<void(const QString&)> open_;
};
