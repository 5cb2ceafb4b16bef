// Launches each program in turn, round after round, and reports the wall time from launch to exit
// (the programs end at their first painted window) and their peak memory: least and median.
//
//   startup_bench ROUNDS PROGRAM...
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
struct TRun
{
    double Milliseconds;
    double CpuMilliseconds; // user and system time of the program itself
    long PeakKilobytes;
};

double Milliseconds(const timeval& Time)
{
    return static_cast<double>(Time.tv_sec) * 1000.0 + static_cast<double>(Time.tv_usec) / 1000.0;
}

TRun Launch(const char* Program)
{
    const auto Start = std::chrono::steady_clock::now();
    const pid_t Child = fork();
    if (Child == 0)
    {
        execl(Program, Program, static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    int Status = 0;
    rusage Usage{};
    if (Child < 0 || wait4(Child, &Status, 0, &Usage) != Child || !WIFEXITED(Status) || WEXITSTATUS(Status) != 0)
    {
        std::fprintf(stderr, "%s did not start and end cleanly\n", Program);
        std::exit(1);
    }
    const std::chrono::duration<double, std::milli> Took = std::chrono::steady_clock::now() - Start;
    return {Took.count(), Milliseconds(Usage.ru_utime) + Milliseconds(Usage.ru_stime), Usage.ru_maxrss};
}

template <class T> T Median(std::vector<T> Values)
{
    std::sort(Values.begin(), Values.end());
    const size_t Middle = Values.size() / 2;
    return Values.size() % 2 ? Values[Middle] : (Values[Middle - 1] + Values[Middle]) / 2;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
    {
        std::fprintf(stderr, "usage: %s ROUNDS PROGRAM...\n", argv[0]);
        return 2;
    }
    const int Rounds = std::max(1, std::atoi(argv[1]));
    const int Count = argc - 2;
    std::vector<std::vector<TRun>> Runs(static_cast<size_t>(Count));
    // One warm-up launch each fills the file cache; then the programs take turns, the order
    // turning round each time so that none always follows the same one.
    for (int P = 0; P < Count; ++P)
        Launch(argv[2 + P]);
    for (int Round = 0; Round < Rounds; ++Round)
        for (int Turn = 0; Turn < Count; ++Turn)
        {
            const int P = (Turn + Round) % Count;
            Runs[static_cast<size_t>(P)].push_back(Launch(argv[2 + P]));
        }

    std::printf("%-32s %8s %10s %14s %12s\n", "launch to first paint", "min ms", "median ms", "median CPU ms",
                "median peak");
    std::vector<double> Medians, Minimums;
    std::vector<std::string> Names;
    for (int P = 0; P < Count; ++P)
    {
        std::vector<double> Times, CpuTimes;
        std::vector<long> Peaks;
        for (const TRun& Run : Runs[static_cast<size_t>(P)])
        {
            Times.push_back(Run.Milliseconds);
            CpuTimes.push_back(Run.CpuMilliseconds);
            Peaks.push_back(Run.PeakKilobytes);
        }
        const std::string Path = argv[2 + P];
        const std::string& Name = Names.emplace_back(Path.substr(Path.find_last_of('/') + 1));
        Minimums.push_back(*std::min_element(Times.begin(), Times.end()));
        Medians.push_back(Median(Times));
        std::printf("%-32s %8.1f %10.1f %14.1f %9.1f MB\n", Name.c_str(), Minimums.back(), Medians.back(),
                    Median(CpuTimes), static_cast<double>(Median(Peaks)) / 1024.0);
    }
    for (int P = 1; P < Count; ++P)
        std::printf("ratio %s / %s: min %.2f, median %.2f\n", Names[0].c_str(), Names[static_cast<size_t>(P)].c_str(),
                    Minimums[0] / Minimums[static_cast<size_t>(P)], Medians[0] / Medians[static_cast<size_t>(P)]);
    return 0;
}
