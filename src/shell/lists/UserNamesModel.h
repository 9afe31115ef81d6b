#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

class QFontMetricsF;

namespace ves {

// The entries of the user box: "All" and the users' names as stored, held as the stored bytes
// and decoded one at a time when the box or its list asks for one. Refilling the box is one
// reset of the model, whatever the number of users.
class UserNamesModel : public QAbstractListModel {
public:
    UserNamesModel(QString all, QObject* parent);

    // Lists "All" and then the names (`width` bytes each, back to back, user 1 first) in that
    // order, or all of them alphabetically (FoldedOrder.h).
    void reset(QByteArray names, int width, bool alphabetical);

    // Up to `count` different entries that may be the widest in `metrics`: those whose
    // characters' advances add up to the most (which leaves out only kerning).
    QStringList widestEntries(const QFontMetricsF& metrics, int count) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QByteArrayView entry(int number) const; // 0 is "All", n the n-th name
    QString text(int number) const;

    QString m_all;
    QByteArray m_allBytes;
    QByteArray m_names;
    int m_width = 0;
    int m_nameCount = 0;
    std::vector<int> m_entries; // row -> entry number; empty when the rows are in entry order
};

} // namespace ves
