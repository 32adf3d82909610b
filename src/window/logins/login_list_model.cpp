#include "window/logins/login_list_model.h"

#include "vault/vault.h"
#include "window/model/vault_model.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cstdlib>
#include <cstring>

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

namespace {

std::size_t slotOf(const QUuid& id, std::size_t mask) {
    quint64 high = 0;
    quint64 low = 0;
    std::memcpy(&low, id.data4, sizeof low);
    high = quint64(id.data1) << 32 | quint64(id.data2) << 16 | id.data3;
    return static_cast<std::size_t>((high * 0x9E3779B97F4A7C15ull ^ low * 0xC2B2AE3D27D4EB4Full) >> 20) & mask;
}

} // namespace

std::optional<int> LoginListModel::rowOf(const QUuid& id) const {
    if (m_positions.empty()) return std::nullopt;
    const std::size_t mask = m_positions.size() - 1;
    for (std::size_t slot = slotOf(id, mask);; slot = (slot + 1) & mask) {
        const qint32 row = m_positions[slot];
        if (row < 0) return std::nullopt;
        if (m_rows.at(row).id == id) return row;
    }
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
    const bool ghost = !m_vault.isUnlocked();
    QList<LoginSummary> fresh = ghost ? m_model.ghost() : m_vault.search(m_model.query());
    m_changing = true;
    if (ghost != m_ghost || !changeRows(fresh)) {
        beginResetModel();
        m_ghost = ghost;
        m_rows = fresh;
        endResetModel();
    }
    // The same rows now; the vault's own list is shared instead of the copy the changes made.
    m_rows = std::move(fresh);
    m_changing = false;
    indexRows();
    emit rowsRefreshed();
}

bool LoginListModel::changeRows(const QList<LoginSummary>& fresh) {
    if (fresh.constData() == m_rows.constData() && fresh.size() == m_rows.size()) return true;
    // Row by row only while that is cheap for the views and for us; a new search, an import or a
    // sync that changed much is one reset.
    constexpr qsizetype mostSteps = 64;
    constexpr qsizetype mostRowsInOrOut = 4096;
    // Only the rows between the unchanged beginning and end are looked at by id.
    const int shared = int(std::min(m_rows.size(), fresh.size()));
    int begin = 0;
    while (begin < shared && m_rows.at(begin).id == fresh.at(begin).id) ++begin;
    int tail = 0;
    while (tail < shared - begin && m_rows.at(m_rows.size() - 1 - tail).id == fresh.at(fresh.size() - 1 - tail).id)
        ++tail;
    const int oldEnd = int(m_rows.size()) - tail;
    const int freshEnd = int(fresh.size()) - tail;
    if (std::abs((freshEnd - begin) - (oldEnd - begin)) > mostRowsInOrOut) return false;

    QHash<QUuid, int> freshRows;
    freshRows.reserve(freshEnd - begin);
    for (int i = begin; i < freshEnd; ++i) freshRows.insert(fresh.at(i).id, i);

    // Kept rows, in their present order, with the place each takes; the longest run of them
    // already in order stays, the others move once each.
    std::vector<int> keptAt; // fresh row of each kept row, in present order
    keptAt.reserve(std::size_t(oldEnd - begin));
    qsizetype steps = 0;
    bool removing = false;
    for (int i = begin; i < oldEnd; ++i) {
        const auto found = freshRows.constFind(m_rows.at(i).id);
        if (found == freshRows.constEnd()) {
            if (!removing) ++steps;
            removing = true;
            continue;
        }
        removing = false;
        keptAt.push_back(*found);
    }
    if (steps > mostSteps) return false;
    const std::vector<bool> staying = longestRising(keptAt);
    QSet<QUuid> kept;
    QSet<QUuid> moving;
    kept.reserve(qsizetype(keptAt.size()));
    for (std::size_t k = 0; k < keptAt.size(); ++k) {
        kept.insert(fresh.at(keptAt[k]).id);
        if (!staying[k]) moving.insert(fresh.at(keptAt[k]).id);
    }
    steps += moving.size();
    bool adding = false;
    for (int i = begin; i < freshEnd; ++i) {
        const bool added = !kept.contains(fresh.at(i).id);
        if (added && !adding) ++steps;
        adding = added;
    }
    if (steps > mostSteps) return false;

    // From the last unchanged row on: a moving row goes right after it when it comes first.
    const auto rowOfId = [this, begin](const QUuid& id) {
        for (int i = std::max(0, begin - 1); i < m_rows.size(); ++i)
            if (m_rows.at(i).id == id) return i;
        return -1;
    };
    // Removed rows, in runs from the end so that earlier numbers stay valid.
    for (int last = oldEnd - 1; last >= begin;) {
        if (kept.contains(m_rows.at(last).id)) {
            --last;
            continue;
        }
        int first = last;
        while (first > begin && !kept.contains(m_rows.at(first - 1).id)) --first;
        beginRemoveRows({}, first, last);
        m_rows.remove(first, last - first + 1);
        endRemoveRows();
        last = first - 1;
    }
    // Moving rows in their new order, each right after the row that comes before it there: that
    // one already stands where it belongs.
    const LoginSummary* before = begin > 0 ? &fresh.at(begin - 1) : nullptr;
    for (int i = begin; i < freshEnd; ++i) {
        const LoginSummary& row = fresh.at(i);
        if (!kept.contains(row.id)) continue;
        if (moving.contains(row.id)) {
            const int from = rowOfId(row.id);
            int to = before ? rowOfId(before->id) + 1 : 0;
            if (to > from) --to;
            if (to != from) {
                beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
                m_rows.move(from, to);
                endMoveRows();
            }
        }
        before = &row;
    }
    // Added rows, in runs at their places; then the rows whose text changed.
    for (int i = begin; i < freshEnd; ++i) {
        if (kept.contains(fresh.at(i).id)) continue;
        int last = i;
        while (last + 1 < freshEnd && !kept.contains(fresh.at(last + 1).id)) ++last;
        // Spliced in one pass: row by row, a large run moved the rows after it once per row.
        beginInsertRows({}, i, last);
        QList<LoginSummary> spliced;
        spliced.reserve(m_rows.size() + last - i + 1);
        spliced.append(m_rows.mid(0, i));
        spliced.append(fresh.mid(i, last - i + 1));
        spliced.append(m_rows.mid(i));
        m_rows = std::move(spliced);
        endInsertRows();
        i = last;
    }
    for (int i = 0; i < fresh.size(); ++i) {
        if (m_rows.at(i) == fresh.at(i)) continue;
        m_rows[i] = fresh.at(i);
        emit dataChanged(index(i), index(i));
    }
    return true;
}

std::vector<bool> LoginListModel::longestRising(const std::vector<int>& values) {
    // Patience sorting: tails[l] is the index of the smallest last value of a rising run of
    // length l + 1; back links rebuild the run.
    std::vector<int> tails;
    std::vector<int> previous(values.size(), -1);
    for (int i = 0; i < int(values.size()); ++i) {
        const auto at = std::lower_bound(tails.begin(), tails.end(), values[i],
                                         [&](int tail, int value) { return values[tail] < value; });
        if (at != tails.begin()) previous[i] = *(at - 1);
        if (at == tails.end()) tails.push_back(i);
        else *at = i;
    }
    std::vector<bool> in(values.size(), false);
    for (int i = tails.empty() ? -1 : tails.back(); i >= 0; i = previous[i]) in[i] = true;
    return in;
}

void LoginListModel::indexRows() {
    // At most half full, so that a probe ends soon.
    std::size_t size = 16;
    while (size < static_cast<std::size_t>(m_rows.size()) * 2) size *= 2;
    m_positions.assign(size, -1);
    const std::size_t mask = size - 1;
    // Read through at(): the list is the vault's own, shared, and a write access would copy it.
    for (int i = 0; i < m_rows.size(); ++i) {
        std::size_t slot = slotOf(m_rows.at(i).id, mask);
        while (m_positions[slot] >= 0) slot = (slot + 1) & mask;
        m_positions[slot] = i;
    }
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
