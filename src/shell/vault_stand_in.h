#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace kv {

class VaultModel;

// The vault window's plain content until the door and the login list take its place: says
// whether the vault is locked and offers to unlock it.
class VaultStandIn : public QWidget {
    Q_OBJECT
public:
    explicit VaultStandIn(VaultModel& model, QWidget* parent = nullptr);

private:
    void showState(bool unlocked);

    VaultModel& m_model;
    QLabel* m_state = nullptr;
    QPushButton* m_unlock = nullptr;
};

} // namespace kv
