// SPDX-License-Identifier: MIT
#include "Batch.h"

#include "Decide.h"
#include "Solver.h"
#include "Summary.h"
#include "VerdictText.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <iomanip>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

namespace kestrune::solve {

namespace {

using Clock = std::chrono::steady_clock;

// The clocks an earlier CSV holds; header lines and anything else that does
// not start with a clock are passed over. False when it cannot be read.
bool readDecided(const std::string& path, std::unordered_set<std::uint32_t>& decided)
{
    std::ifstream in(path);
    if (!in)
        return false;
    for (std::string line; std::getline(in, line);) {
        std::uint32_t clock = 0;
        const auto comma = line.find(',');
        // A line cut off within its number has no comma and must not count: "12" may be the start
        // of 1234.
        if (comma == std::string::npos)
            continue;
        const auto [end, error] = std::from_chars(line.data(), line.data() + comma, clock);
        // The whole field must be a number. The verdict is not looked at, so a row counts as
        // decided whatever it says.
        if (error == std::errc{} && end == line.data() + comma)
            decided.insert(clock);
    }
    return true;
}

// Workers draw indexes from next_ and write a row for each deal they decide, in the order they
// finish, while one more thread reports progress. run sets up all they share before it starts
// them, and joins them all before it sums up.
class BatchRun {
public:
    BatchRun(const Options& options, std::ostream& out, std::ostream& err) : options_(options), out_(out), err_(err) {}

    int run()
    {
        if (!options_.resume.empty() && !readDecided(options_.resume, decided_)) {
            err_ << "error: cannot read " << options_.resume << '\n';
            return 2;
        }
        // The clocks to decide are counted, not listed: a range may be billions long.
        for (const std::uint32_t clock : decided_)
            if (clock >= options_.from && clock - options_.from < options_.count)
                ++skipped_;
        // The set holds no clock twice and only those in the range were counted, so this cannot
        // fall below zero. From 10, count 5 and decided 3, 12 and 20, only 12 is skipped and 4 are
        // left.
        todo_ = options_.count - skipped_;
        const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
        jobs_ = options_.jobs != 0 ? options_.jobs : cores;
        // No more jobs than deals: 8 jobs for 3 deals become 3. With nothing left to do one job
        // remains, so the division below never has a zero divisor.
        jobs_ = static_cast<unsigned>(std::min<std::uint64_t>(jobs_, std::max<std::uint64_t>(todo_, 1)));

        // The memory budget is the whole run's: each job takes its share once.
        const std::size_t share = searchBytes(options_) / jobs_;
        out_ << "clock,verdict,nodes,ms,length\n" << std::flush;
        // Set before any thread starts, as the progress thread reads it without further care.
        began_ = Clock::now();
        std::vector<std::thread> workers;
        for (unsigned j = 0; j < jobs_; ++j)
            workers.emplace_back([this, share] { work(share); });
        std::thread progress([this] { showProgress(); });
        for (std::thread& worker : workers)
            worker.join();
        {
            // Set under the mutex so that the progress thread cannot test the flag, miss the
            // wake-up and then sleep out its whole wait.
            const std::lock_guard lock(mutex_);
            finished_ = true;
        }
        wake_.notify_all();
        progress.join();

        const double seconds = std::chrono::duration<double>(Clock::now() - began_).count();
        tally_.write(err_, seconds, jobs_, skipped_);
        if (failedLines_ > 0) {
            err_ << "error: " << failedLines_ << " winning lines did not replay to the win\n";
            return 3;
        }
        return 0;
    }

private:
    void work(std::size_t memoryBytes)
    {
        Solver solver(options_, memoryBytes);
        for (;;) {
            // Each index goes to one worker alone, without the mutex. A worker stops at its first
            // index past the range.
            const std::uint64_t index = next_.fetch_add(1);
            if (index >= options_.count)
                return;
            const auto clock = static_cast<std::uint32_t>(options_.from + index);
            // No lock is needed: the set is filled before the workers start and only read
            // afterwards.
            if (decided_.contains(clock))
                continue;
            const Decision decision = solver.decide(dealOfClock(clock));
            const SearchResult& result = decision.result;
            std::ostringstream line;
            line << clock << ',' << verdictWord(result.verdict) << ',' << result.nodes << ',' << decision.milliseconds << ','
                 << result.line.size() << '\n';
            // The row is put together before the lock is taken, so workers hold each other up only
            // for the writing. The flush leaves each finished row in the output for a later
            // resume, even if the run is stopped.
            const std::lock_guard lock(mutex_);
            out_ << line.str() << std::flush;
            tally_.add(clock, result.verdict, result.nodes, decision.milliseconds);
            // A failed line does not stop the batch; it is counted, and run returns 3 at the end.
            if (decision.lineFailed) {
                ++failedLines_;
                err_ << "error: clock " << clock << ": the winning line does not replay to the win\n";
            }
        }
    }

    // Deals done, the rate and the time left, every few seconds.
    void showProgress()
    {
        std::unique_lock lock(mutex_);
        // The wait gives up the mutex, so workers can go on writing. It returns false after five
        // seconds without the end, which prints a line, and true once finished_ is set.
        while (!wake_.wait_for(lock, std::chrono::seconds(5), [this] { return finished_; })) {
            const double seconds = std::chrono::duration<double>(Clock::now() - began_).count();
            const double rate = static_cast<double>(tally_.deals()) / std::max(seconds, 1e-3);
            // Until the first deal is done the rate is 0 and the time left shows as 0. With 200 of
            // 1000 deals done in 50 s, the rate is 4 and 200 s are left.
            const double left = rate > 0 ? static_cast<double>(todo_ - tally_.deals()) / rate : 0;
            err_ << std::fixed << std::setprecision(1) << "progress: " << tally_.deals() << " of " << todo_
                 << " deals, " << rate << " deals/s, about " << std::setprecision(0) << left << " s left, unknown "
                 << tally_.unknown() << std::defaultfloat << '\n';
        }
    }

    const Options& options_;
    std::ostream& out_;
    std::ostream& err_;
    std::unordered_set<std::uint32_t> decided_;
    std::uint64_t todo_ = 0;
    std::uint64_t skipped_ = 0;
    unsigned jobs_ = 1;
    // An offset from options_.from, not a clock; it passes over decided clocks too.
    std::atomic<std::uint64_t> next_{0};
    Clock::time_point began_;
    // While the threads run, guards finished_, tally_, failedLines_ and the writing to both
    // streams.
    std::mutex mutex_;
    std::condition_variable wake_;
    bool finished_ = false;
    Tally tally_;
    std::uint64_t failedLines_ = 0;
};

} // namespace

int runBatch(const Options& options, std::ostream& out, std::ostream& err)
{
    return BatchRun(options, out, err).run();
}

} // namespace kestrune::solve
