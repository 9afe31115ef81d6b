/*
 * Builds the benchmark's data files in the current folder and puts them back between measurements.
 * generate runs one seeded Generator through four makeFile passes, in order: users, phone entries,
 * memos and calls. The last three passes draw owners and recipients from names that the user pass
 * collects. Each file's bytes are written out and also kept in a process-wide table, from which
 * restore rewrites a file exactly.
 */
#include "BenchData.h"

#include "store/Records.h"

#include <QFile>
#include <QHash>

#include <cstdio>
#include <cstdlib>
#include <random>

#include <fcntl.h>
#include <unistd.h>

namespace ves::bench {

namespace {

const QStringList FirstNames{"Ann",   "Anne",    "Bernard", "Carla",  "Dmitri", "Edith",  "Fatima", "George",
                             "Hanna", "Ivo",     "Jasmine", "Karl",   "Lucia",  "Mario",  "Nora",   "Oscar",
                             "Paula", "Quentin", "Rosa",    "Stefan", "Tamara", "Ulrich", "Vera",   "Walter",
                             "Xenia", "Yusuf",   "Zoe",     "al",     "bea",    "Chloe"};
const QStringList LastNames{"Abbott",   "Baker",     "Castellanos", "Dubois",    "Eriksson",  "Fitzgerald", "Gruber",
                            "Hoffmann", "Ibrahim",   "Jankowski",   "Kowalczyk", "Lindqvist", "MacDonald",  "Novak",
                            "O'Brien",  "Petrov",    "Quinn",       "Rossi",     "Schneider", "Thompson",   "Ueda",
                            "Vasquez",  "Whitfield", "Xu",          "Young",     "Zimmermann"};
const QStringList Streets{"Elm Street", "Harbour Road",  "Mill Lane", "Station Avenue", "Birch Way",
                          "Kingsway",   "Rue des Lilas", "Oak Drive", "Canal Walk",     "High Street"};
const QStringList Cities{"Springfield, IL 62704", "Portland, OR 97205", "Leeds LS1 4AP",       "Lyon 69002",
                         "Austin, TX 78701",      "Graz 8010",          "Halifax, NS B3H 1A1", "Boulder, CO 80302"};
// Two of these nine equally likely entries are empty, so about 2 records in 9 leave the country
// blank.
const QStringList Countries{"USA", "United Kingdom", "France", "Austria", "Canada", "", "", "Business", "Family"};
const QStringList MemoLines{"Call the plumber about the kitchen tap before Friday.",
                            "Dentist moved to Tuesday, bring the insurance card.",
                            "Pick up the prints from the photo shop; ask about the album.",
                            "Birthday present for Nora - something for the garden?",
                            "Renew the car registration, the form is in the blue folder.",
                            "Meeting notes: budget approved, next review in March."};

class Generator {
public:
    explicit Generator(unsigned seed)
        : m_random(seed)
    {}

    // Draws uniformly from 0 to n-1 inclusive, so below(4) == 0 holds about one time in four; n
    // must be at least 1.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }
    const QString& pick(const QStringList& list) { return list[below(int(list.size()))]; }

    QString name() { return pick(FirstNames) + u' ' + pick(LastNames); }
    QString phone()
    {
        // The area and exchange parts run from 200 to 999, and the last part is zero-padded to
        // four digits: draws of 355, 1 and 42 give "(555) 201-0042".
        return QStringLiteral("(%1) %2-%3")
            .arg(200 + below(800))
            .arg(200 + below(800))
            .arg(below(10000), 4, 10, QChar(u'0'));
    }
    QString street() { return QString::number(1 + below(9999)) + u' ' + pick(Streets); }
    QString moment()
    {
        // Uses a twelve-hour clock, so hours run 1 to 12; month and day are unpadded, the day
        // stays within 1 to 28, and the year runs 90 to 99, as in "3/17/95 7:05:09 PM".
        const int hour = 1 + below(12);
        return QStringLiteral("%1/%2/%3 %4:%5:%6 %7")
            .arg(1 + below(12))
            .arg(1 + below(28))
            .arg(90 + below(10), 2, 10, QChar(u'0'))
            .arg(hour)
            .arg(below(60), 2, 10, QChar(u'0'))
            .arg(below(60), 2, 10, QChar(u'0'))
            .arg(below(2) ? QStringLiteral("AM") : QStringLiteral("PM"));
    }

private:
    std::mt19937 m_random;
};

// Lives for the whole process and is keyed by data file name; makeFile fills it, and pristine and
// restore read it.
QHash<QString, QByteArray>& pristineFiles()
{
    static QHash<QString, QByteArray> files;
    return files;
}

// A failed open or a short write ends the process with status 1 instead of letting a measurement
// run on a partial file.
void writeWhole(const QString& fileName, const QByteArray& bytes)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(fileName));
        std::exit(1);
    }
}

// Numbers the records from 1 to Records, so a maker can single out the last one; it reserves
// Records times the record length up front.
template <class R, class Make>
void makeFile(Make make)
{
    QByteArray bytes;
    bytes.reserve(qsizetype(BenchData::Records) * RecordTraits<R>::Length);
    for (int n = 1; n <= BenchData::Records; ++n)
        bytes.append(encodeRecord(make(n)));
    const QString name = QString::fromLatin1(RecordTraits<R>::DataFile);
    pristineFiles().insert(name, bytes);
    writeWhole(name, bytes);
}

} // namespace

QStringList BenchData::userNames()
{
    return FirstNames;
}

void BenchData::generate()
{
    // A fixed seed makes each run produce the same files, given the same standard library's
    // distributions.
    Generator g(1996);
    QStringList users;
    makeFile<UserRecord>([&](int n) {
        UserRecord user;
        // The last record always carries LastUser and LastUserPassword, so a known name and
        // password sit at the end of the book.
        user.Name = n == Records ? LastUser : g.name();
        user.Telephone = g.phone();
        user.Address = g.street();
        user.CityStateZip = g.pick(Cities);
        user.CountryOther = g.pick(Countries);
        // Most users keep no password, so the gate walks on past their names.
        user.Password = n == Records ? LastUserPassword : (g.below(4) == 0 ? QStringLiteral("pw%1").arg(n) : QString());
        // Only the first 200 names join the pool that later passes pick owners and recipients
        // from.
        if (users.size() < 200)
            users.append(user.Name);
        return user;
    });
    makeFile<PhoneRecord>([&](int) {
        PhoneRecord record;
        record.Name = g.below(5) == 0 ? g.pick(LastNames) + QStringLiteral(" & Sons Ltd") : g.name();
        record.Telephone = g.phone();
        // A third of the rates are "0.10"; the rest run from "0.05" to "0.94", since below(90) + 5
        // gives 5 to 94, zero-padded.
        record.Rate =
            g.below(3) == 0 ? QStringLiteral("0.10") : QStringLiteral("0.%1").arg(5 + g.below(90), 2, 10, QChar(u'0'));
        record.RatePeriod = g.below(6) == 0 ? QStringLiteral("1") : QStringLiteral("0");
        record.Address = g.street();
        record.CityStateZip = g.pick(Cities);
        record.CountryOther = g.pick(Countries);
        record.Owner = g.below(3) == 0 ? QStringLiteral("All") : users[g.below(int(users.size()))];
        return record;
    });
    makeFile<MemoRecord>([&](int) {
        MemoRecord memo;
        memo.MemoTo = g.below(4) == 0 ? QStringLiteral("All") : users[g.below(int(users.size()))];
        memo.FromAbout = g.name();
        memo.MemoDate = g.moment();
        QStringList lines;
        for (int i = 3 + g.below(10); i > 0; --i)
            lines.append(g.pick(MemoLines));
        memo.MemoText = lines.join(QStringLiteral("\r\n"));
        // A draw of 0 leaves no alarm, 1 sets only a time, and 2 sets both a time and a date, each
        // for about a third of the memos.
        const int alarm = g.below(3);
        if (alarm > 0)
            memo.AlarmTime = QStringLiteral("%1:%2 %3")
                                 .arg(1 + g.below(12), 2, 10, QChar(u'0'))
                                 .arg(g.below(60), 2, 10, QChar(u'0'))
                                 .arg(g.below(2) ? "AM" : "PM");
        if (alarm == 2)
            memo.AlarmDate = QStringLiteral("%1/%2/97").arg(1 + g.below(12)).arg(1 + g.below(28));
        return memo;
    });
    makeFile<LogRecord>([&](int) {
        LogRecord call;
        call.CallFrom = g.below(4) == 0 ? QStringLiteral("All") : users[g.below(int(users.size()))];
        call.CallTo = g.below(10) == 0 ? QString() : g.name();
        call.PhoneNumber = g.phone();
        call.CallDate = g.moment();
        return call;
    });
}

const QByteArray& BenchData::pristine(const QString& fileName)
{
    // QHash's operator[] adds an empty entry for an unknown name, so before generate runs this
    // gives an empty array and restore truncates the file to nothing.
    return pristineFiles()[fileName];
}

void BenchData::restore(const QString& fileName)
{
    const QByteArray& bytes = pristine(fileName);
    // Creates a missing file with mode 0600 and truncates an existing one before rewriting it.
    const int fd = ::open(QFile::encodeName(fileName).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0 || ::write(fd, bytes.constData(), bytes.size()) != bytes.size()) {
        std::fprintf(stderr, "cannot restore %s\n", qPrintable(fileName));
        std::exit(1);
    }
    // On the disk before the next measurement starts: otherwise the disk is still busy writing
    // this file back while the next command waits for its own sync.
    ::fsync(fd);
    ::close(fd);
    // Also removes these working files from the current folder; unlink errors are ignored, so
    // names that are absent pass.
    for (const char* temp : {"book.tem", "phone.tem", "memo.tem", "Log.new"})
        ::unlink(temp);
}

} // namespace ves::bench
