#pragma once

#include "vault/login.h"

#include <QAbstractListModel>
#include <QList>
#include <QUuid>

#include <optional>
#include <vector>

namespace kv {

class Vault;
class VaultModel;

// The rows of the login list: the vault's logins that match the search while the vault is open,
// the model's ghost copy of the last list while it is locked (the door shuts over it). Rows are
// secret-free summaries; nothing here touches a password.
class LoginListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        SubtitleRole, // the English key or the plain text, see subtitle()
    };

    // Rows past this many share one entry delay.
    static constexpr int staggeredRows = 14;

    // The vault and the model must outlive the list.
    LoginListModel(Vault& vault, VaultModel& model, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    const QList<LoginSummary>& rows() const { return m_rows; }
    const LoginSummary* summary(int row) const;
    std::optional<int> rowOf(const QUuid& id) const;
    // Whether the rows come from the ghost copy (the vault is locked).
    bool showsGhost() const { return m_ghost; }

    // Reads the rows again; also done on every change of the vault, the search or the ghost. Rows
    // that stay keep their place in the views (selection, scroll): the change reaches them as rows
    // removed, moved, added and changed, or as one reset when it is large or the source changed.
    void refresh();
    // Whether a refresh is under way: a view's current row can move then without the owner
    // choosing another login.
    bool changing() const { return m_changing; }

    // The line under a login's title: the username when it is not empty (spaces count), else a
    // non-empty email address, else none (the list shows "No account details").
    static std::optional<QString> subtitle(const LoginSummary& summary);
    // The entry delay in seconds of the row at a position of the displayed rows: 0.34 + 0.05 ×
    // position for the first 14, 1.04 for every later one.
    static double entryDelay(int position);

signals:
    // After the rows were read again.
    void rowsRefreshed();

private:
    // The rows changed into the fresh ones step by step; false, with nothing changed, when that
    // would take more steps than one reset costs the views.
    bool changeRows(const QList<LoginSummary>& fresh);
    void indexRows();
    // Which values belong to one longest strictly rising subsequence.
    static std::vector<bool> longestRising(const std::vector<int>& values);

    Vault& m_vault;
    VaultModel& m_model;
    QList<LoginSummary> m_rows;
    // Rows by id: an open-addressed table of row numbers (-1: free), made in one pass on every
    // refresh; a table of nodes took far longer for a list of hundreds of thousands of rows.
    std::vector<qint32> m_positions;
    bool m_ghost = false;
    bool m_changing = false;
};

} // namespace kv
