// The private temporary folders: made 0700 and checked after making; a link, a file or another
// user's folder under the name leads to a folder of this user's own; an own folder open to
// others is refused with a message, never taken or tightened silently.

#include "core/U_PastaTemporaria.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>

namespace {

// Used as both uid and gid of the planted folder. The case runs only as root, so this only has to
// differ from uid 0.
constexpr uid_t kNinguem = 65534;

// Uses lstat so that a link is judged by its own mode, not its target's. A path that cannot be
// read gives 0, which equals none of the modes expected here, so a missing folder fails the
// comparison. The mask keeps the setuid, setgid and sticky bits, so an expected 0700 rules those
// out too.
mode_t modo(const QString& caminho) {
    struct stat info {};
    return ::lstat(QFile::encodeName(caminho).constData(), &info) == 0 ? (info.st_mode & 07777) : 0;
}

// Both folders are made before SetUp changes TMPDIR, so outra lies outside the directory under
// test and can stand for a place a link leads to.
class PastaTemporaria : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(temporaria.isValid() && outra.isValid());
        anterior_ = qgetenv("TMPDIR");
        qputenv("TMPDIR", temporaria.path().toLocal8Bit());
    }
    void TearDown() override { qputenv("TMPDIR", anterior_); }

    QString Em(const QString& nome) const { return temporaria.path() + u'/' + nome; }
    // The fallback name carries the effective uid: for uid 1000 it is VORTA-1000/ under TMPDIR,
    // with the closing slash the function's result also has.
    QString Propria() const { return Em(QStringLiteral("VORTA-%1").arg(::geteuid())) + u'/'; }

    QTemporaryDir temporaria;
    QTemporaryDir outra;

private:
    QByteArray anterior_;
};

}  // namespace

TEST_F(PastaTemporaria, TakesOnlyARealPrivateFolderOfThisUser) {
    struct Caso {
        const char* nome;
        std::function<void(const QString& vorta)> planta;
        bool soRoot;
        bool usaPropria;  // else the plain name
    };
    const QString alvo = outra.path();
    const Caso casos[] = {
        {"missing: made 0700", [](const QString&) {}, false, false},
        {"own and private",
         [](const QString& v) { ASSERT_EQ(::mkdir(QFile::encodeName(v).constData(), 0700), 0); },
         false, false},
        {"own, closed to others, owner bits missing",
         [](const QString& v) { ASSERT_EQ(::mkdir(QFile::encodeName(v).constData(), 0500), 0); },
         false, false},
        {"a link to another folder", [&](const QString& v) { ASSERT_TRUE(QFile::link(alvo, v)); },
         false, true},
        {"a dangling link",
         [&](const QString& v) { ASSERT_TRUE(QFile::link(alvo + QStringLiteral("/nada"), v)); },
         false, true},
        {"a plain file",
         [](const QString& v) {
             QFile f(v);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         },
         false, true},
        {"another user's folder",
         [](const QString& v) {
             const QByteArray c = QFile::encodeName(v);
             ASSERT_EQ(::mkdir(c.constData(), 0700), 0);
             ASSERT_EQ(::chown(c.constData(), kNinguem, kNinguem), 0);
         },
         true, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (c.soRoot && ::geteuid() != 0) continue;  // only root can give a folder away
        const QString vorta = Em(QStringLiteral("VORTA"));
        // The order matters: remove() deletes a link itself, while removeRecursively() on a link
        // still in place would empty the folder it points to. A real folder survives the first
        // call and goes with the second.
        QFile::remove(vorta);
        QDir(vorta).removeRecursively();
        QDir(Propria()).removeRecursively();
        c.planta(vorta);
        const QString pasta = PastaTemporariaPropria(QStringLiteral("VORTA"));
        EXPECT_EQ(pasta, c.usaPropria ? Propria() : vorta + u'/');
        // cleanPath drops the closing slash. With the slash the system would follow a link, and
        // isSymLink could not see it.
        const QFileInfo info(QDir::cleanPath(pasta));
        EXPECT_TRUE(info.isDir() && !info.isSymLink());
        EXPECT_EQ(info.ownerId(), ::geteuid());
        EXPECT_EQ(modo(pasta), 0700u);
    }
    // Nothing was made or changed where a link led.
    EXPECT_TRUE(QDir(alvo).isEmpty());
    EXPECT_EQ(modo(alvo), 0700u);
}

TEST_F(PastaTemporaria, AnOwnFolderOpenToOthersIsRefusedWithAMessageAndLeftAsItIs) {
    // Each mode keeps the owner's bits whole and opens something else: both groups of bits, the
    // group's alone, the others' alone, and last only the others' search bit.
    for (const mode_t aberto : {0755, 0770, 0707, 0701}) {
        SCOPED_TRACE(aberto);
        const QString vorta = Em(QStringLiteral("VORTA"));
        QDir(vorta).removeRecursively();
        const QByteArray c = QFile::encodeName(vorta);
        ASSERT_EQ(::mkdir(c.constData(), 0700), 0);
        // mkdir's mode is cut by the umask (with 022, 0770 would become 0750), so chmod sets the
        // exact mode.
        ASSERT_EQ(::chmod(c.constData(), aberto), 0);
        try {
            PastaTemporariaPropria(QStringLiteral("VORTA"));
            ADD_FAILURE() << "an open folder was taken";
        } catch (const std::runtime_error& e) {
            const QString texto = QString::fromUtf8(e.what());
            EXPECT_TRUE(texto.contains(vorta)) << e.what();
            EXPECT_TRUE(texto.contains(QString::number(aberto, 8))) << e.what();
        }
        EXPECT_EQ(modo(vorta), aberto);
        // Refusal must not turn into the fallback: that way is for a name this user does not own.
        EXPECT_FALSE(QFileInfo::exists(Propria()));
    }
    // The same for this user's fallback folder, reached when the plain name is a link.
    QDir(Em(QStringLiteral("VORTA"))).removeRecursively();
    ASSERT_TRUE(QFile::link(outra.path(), Em(QStringLiteral("VORTA"))));
    ASSERT_EQ(::mkdir(QFile::encodeName(Propria()).constData(), 0777), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(Propria()).constData(), 0777), 0);
    EXPECT_THROW(PastaTemporariaPropria(QStringLiteral("VORTA")), std::runtime_error);
}

TEST_F(PastaTemporaria, PastaTemporariaIsTorvella) {
    // The leading :: picks the function; inside this test the bare name means the fixture class.
    EXPECT_EQ(::PastaTemporaria(), Em(QStringLiteral("TORVELLA/")));
    EXPECT_EQ(modo(Em(QStringLiteral("TORVELLA"))), 0700u);
}
