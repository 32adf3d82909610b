#include "window/login_list_model.h"

#include "vault/vault.h"
#include "window/vault_model.h"

namespace kv {

LoginListModel::LoginListModel(Vault& vault, VaultModel& model, QObject* parent)
    : QAbstractListModel(parent), m_vault(vault), m_model(model) {
    connect(&m_vault, &Vault::summariesChanged, this, &LoginListModel::refresh);
    connect(&m_vault, &Vault::isUnlockedChanged, this, &LoginListModel::refresh);
    connect(&m_model, &VaultModel::queryChanged, this, &LoginListModel::refresh);
    connect(&m_model, &VaultModel::ghostChanged, this, &LoginListModel::refresh);
    refresh();
}

int LoginListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

const LoginSummary* LoginListModel::summary(int row) const {
    return row >= 0 && row < m_rows.size() ? &m_rows[row] : nullptr;
}

std::optional<int> LoginListModel::rowOf(const QUuid& id) const {
    const auto found = m_positions.constFind(id);
    if (found == m_positions.constEnd()) return std::nullopt;
    return *found;
}

QVariant LoginListModel::data(const QModelIndex& index, int role) const {
    const LoginSummary* row = index.isValid() ? summary(index.row()) : nullptr;
    if (!row) return {};
    switch (role) {
    case Qt::DisplayRole:
        return row->title();
    case IdRole:
        return row->id;
    case SubtitleRole: {
        const std::optional<QString> line = subtitle(*row);
        return line ? QVariant(*line) : QVariant();
    }
    default:
        return {};
    }
}

void LoginListModel::refresh() {
    beginResetModel();
    m_ghost = !m_vault.isUnlocked();
    m_rows = m_ghost ? m_model.ghost() : m_vault.search(m_model.query());
    m_positions.clear();
    m_positions.reserve(m_rows.size());
    for (int i = 0; i < m_rows.size(); ++i) m_positions.insert(m_rows[i].id, i);
    endResetModel();
    emit rowsRefreshed();
}

std::optional<QString> LoginListModel::subtitle(const LoginSummary& summary) {
    if (!summary.username.isEmpty()) return summary.username;
    if (summary.email && !summary.email->isEmpty()) return *summary.email;
    return std::nullopt;
}

double LoginListModel::entryDelay(int position) {
    if (position >= 0 && position < staggeredRows) return 0.34 + 0.05 * position;
    return 1.04;
}

} // namespace kv
