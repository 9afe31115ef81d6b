// Sorting at the record limit: the store's ordering of users and address records against the
// exchange passes of a bubble sort (passes until one makes no exchange) on a copy, which give
// the same order; each run checks that both orders are identical.
#include "BenchData.h"
#include "BenchRegistry.h"

#include "addresses/PhoneSort.h"
#include "store/Records.h"
#include "users/UserSort.h"

#include <chrono>
#include <utility>
#include <vector>

namespace ves::bench {

namespace {

using KeyOf = QByteArray (*)(QByteArrayView);
using SortAll = QByteArray (*)(QByteArrayView);

// Exchange passes over neighbours until a pass exchanges nothing. A strict comparison never
// exchanges equal keys, so records with equal keys keep their order.
QByteArray bubbleSorted(QByteArrayView records, int length, KeyOf keyOf)
{
    std::vector<std::pair<QByteArray, QByteArrayView>> keyed;
    for (qsizetype at = 0; at + length <= records.size(); at += length)
        keyed.emplace_back(keyOf(records.sliced(at, length)), records.sliced(at, length));
    for (bool exchanged = true; exchanged;) {
        exchanged = false;
        for (std::size_t i = 0; i + 1 < keyed.size(); ++i) {
            if (keyed[i + 1].first < keyed[i].first) {
                std::swap(keyed[i], keyed[i + 1]);
                exchanged = true;
            }
        }
    }
    QByteArray sorted;
    for (const auto& entry : keyed)
        sorted.append(entry.second);
    return sorted;
}

void storeSort(benchmark::State& state, const QString& file, SortAll sortAll)
{
    const QByteArray& records = BenchData::pristine(file);
    for (auto _ : state) {
        QByteArray sorted = sortAll(records);
        benchmark::DoNotOptimize(sorted.data());
    }
}

// Bubble sort of the first n records; the figure is scaled by (32767 / n)^2 to the record
// limit in the counter "at_limit_ms" and checked against the store's order of the same records.
void bubbleSort(benchmark::State& state, const QString& file, int length, KeyOf keyOf, SortAll sortAll)
{
    const int n = int(state.range(0));
    const QByteArrayView records = QByteArrayView(BenchData::pristine(file)).first(qsizetype(n) * length);
    QByteArray sorted;
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        sorted = bubbleSorted(records, length, keyOf);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        benchmark::DoNotOptimize(sorted.data());
    }
    if (sorted != sortAll(records))
        state.SkipWithError("the bubble sort and the store's sort give different orders");
    const double scale = double(BenchData::Records) / n;
    state.counters["at_limit_ms"] = seconds / double(state.iterations()) * scale * scale * 1000.0;
}

} // namespace

void registerSortBenchmarks()
{
    const QString book = QStringLiteral("Book.dat");
    const QString phone = QStringLiteral("Phone.dat");
    add("Sort/Users", Goal::Interactive, "Book.dat",
        [book](benchmark::State& s) { storeSort(s, book, sortedUserRecords); });
    add("Sort/Phone", Goal::Interactive, "Phone.dat",
        [phone](benchmark::State& s) { storeSort(s, phone, sortedPhoneRecords); });
    add("BubbleSort/Users", Goal::Reference, "Book.dat", [book](benchmark::State& s) {
        bubbleSort(s, book, RecordTraits<UserRecord>::Length, userSortKey, sortedUserRecords);
    })->Arg(4096);
    add("BubbleSort/Phone", Goal::Reference, "Phone.dat", [phone](benchmark::State& s) {
        bubbleSort(s, phone, RecordTraits<PhoneRecord>::Length, phoneSortKey, sortedPhoneRecords);
    })->Arg(4096);
}

} // namespace ves::bench
