#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kv::test {

// The process works in a fresh folder of its own (not the home folder) until this goes, as a
// program started from some other folder does; the folder it worked in before comes back.
class WorkingFolder {
public:
    WorkingFolder() : m_before(QDir::currentPath()) {
        EXPECT_TRUE(m_folder.isValid());
        EXPECT_TRUE(QDir::setCurrent(m_folder.path()));
    }
    ~WorkingFolder() { QDir::setCurrent(m_before); }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

    QString path() const { return m_folder.path(); }

private:
    QString m_before;
    QTemporaryDir m_folder;
};

} // namespace kv::test
