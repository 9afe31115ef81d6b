// Sorting at the record limit: the store's ordering of users and address records against the
// exchange passes of a bubble sort (passes until one makes no exchange) on a copy, which give
// the same order. The bubble passes run once over all 32767 records, and their order is checked
// byte for byte against the store's.
#include "BenchData.h"
#include "BenchRegistry.h"

#include "addresses/PhoneSort.h"
#include "store/Records.h"
#include "users/UserSort.h"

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

// The bubble passes over the first n records (the benchmark's argument; all of them at the
// record limit), checked against the store's order of the same records.
void bubbleSort(benchmark::State& state, const QString& file, int length, KeyOf keyOf, SortAll sortAll)
{
    const int n = int(state.range(0));
    const QByteArrayView records = QByteArrayView(BenchData::pristine(file)).first(qsizetype(n) * length);
    QByteArray sorted;
    for (auto _ : state) {
        sorted = bubbleSorted(records, length, keyOf);
        benchmark::DoNotOptimize(sorted.data());
    }
    if (sorted != sortAll(records))
        state.SkipWithError("the bubble sort and the store's sort give different orders");
}

} // namespace

void registerSortBenchmarks()
{
    // In memory, on the bytes the files were made with: no file to evict.
    const QString book = QStringLiteral("Book.dat");
    const QString phone = QStringLiteral("Phone.dat");
    add(
        "Sort/Users", Goal::Sort, "Book.dat", [book](benchmark::State& s) { storeSort(s, book, sortedUserRecords); },
        "BubbleSort/Users", false);
    add(
        "Sort/Phone", Goal::Sort, "Phone.dat",
        [phone](benchmark::State& s) { storeSort(s, phone, sortedPhoneRecords); }, "BubbleSort/Phone", false);
    // Seconds a run: once.
    add(
        "BubbleSort/Users", Goal::Reference, "Book.dat",
        [book](benchmark::State& s) {
            bubbleSort(s, book, RecordTraits<UserRecord>::Length, userSortKey, sortedUserRecords);
        },
        "-", false)
        ->Arg(BenchData::Records)
        ->Iterations(1)
        ->Repetitions(1);
    add(
        "BubbleSort/Phone", Goal::Reference, "Phone.dat",
        [phone](benchmark::State& s) {
            bubbleSort(s, phone, RecordTraits<PhoneRecord>::Length, phoneSortKey, sortedPhoneRecords);
        },
        "-", false)
        ->Arg(BenchData::Records)
        ->Iterations(1)
        ->Repetitions(1);
}

} // namespace ves::bench
