/*
 * Checks a lock held through a file: taking it never waits but reports held, busy or unavailable,
 * and the object's lifetime decides how long it lasts. Problems with creating the parent folders
 * are thrown as system errors, while a lock file that cannot be opened in an existing folder is a
 * state.
 */
#include "platform/lock_file.h"
#include "support/file_mode.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <unistd.h>
#include <system_error>

using namespace kv;
using test::modeOf;

TEST(LockFile, IsExclusiveWithoutWaitingAndReleasedWhenDestroyed) {
    QTemporaryDir dir;
    const QString path = dir.filePath("a/b/Kestravond Password/keychain-migration.lock");
    {
        LockFile first = LockFile::tryLock(path);
        ASSERT_TRUE(first.isHeld());
        // None of these folders existed: tryLock creates the whole path, private to the owner, and
        // the file without execute rights.
        EXPECT_EQ(modeOf(dir.filePath("a")), 0700u);
        EXPECT_EQ(modeOf(dir.filePath("a/b/Kestravond Password")), 0700u);
        EXPECT_EQ(modeOf(path), 0600u);
        // A second open file description conflicts as another process would.
        EXPECT_EQ(LockFile::tryLock(path).state(), LockFile::State::busy);
        // Moving hands the lock over without a gap, so it is still busy to others, and the emptied
        // object no longer counts as holding it.
        LockFile moved = std::move(first);
        EXPECT_FALSE(first.isHeld());
        EXPECT_EQ(LockFile::tryLock(path).state(), LockFile::State::busy);
    }
    EXPECT_TRUE(LockFile::tryLock(path).isHeld());
    EXPECT_TRUE(QFile::exists(path)) << "the lock file is never deleted";
}

TEST(LockFile, RefusesASymbolicLinkInItsPlace) {
    QTemporaryDir dir;
    const QString target = dir.filePath("target");
    const QString path = dir.filePath("keychain-migration.lock");
    // The link dangles, so an open that followed it would create the target.
    ASSERT_TRUE(QFile::link(target, path));
    EXPECT_EQ(LockFile::tryLock(path).state(), LockFile::State::unavailable);
    EXPECT_FALSE(QFile::exists(target)) << "nothing was created through the link";
}

TEST(LockFile, AFolderThatCannotBeMadeIsTheFileSystemsError) {
    QTemporaryDir dir;
    QFile blocker(dir.filePath("plain-file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_THROW(LockFile::tryLock(dir.filePath("plain-file/sub/x.lock")), std::system_error);
    ASSERT_TRUE(QDir(dir.path()).mkdir("locked"));
    ASSERT_TRUE(QFile::setPermissions(dir.filePath("locked"), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    // Permissions do not bind root.
    if (::geteuid() != 0) {
        EXPECT_THROW(LockFile::tryLock(dir.filePath("locked/sub/x.lock")), std::system_error);
        // An existing folder in which the file cannot be created is "unavailable", not an exception.
        EXPECT_EQ(LockFile::tryLock(dir.filePath("locked/x.lock")).state(), LockFile::State::unavailable);
    }
    // Gives the owner's write permission back before QTemporaryDir clears the tree.
    QFile::setPermissions(dir.filePath("locked"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}
