#pragma once

// The exit codes of the game executable; README.md lists them.
class ExitCode {
public:
    static constexpr int Ok = 0;
    // The game did not start (data folder refused or in use) or could not go on (fatal error).
    static constexpr int CouldNotStart = 1;
    static constexpr int BadOptions = 2;
    // The game ran, but its progress could not be saved.
    static constexpr int NotSaved = 3;

    ExitCode() = delete;

    // How a run that started ended: a fatal error first, then a lost save, then the signal that
    // ended it (128 + its number, as a shell reports a process the signal killed), else Ok.
    static constexpr int ForRun(bool fatalError, bool notSaved, int signal) {
        if (fatalError) return CouldNotStart;
        if (notSaved) return NotSaved;
        if (signal > 0) return 128 + signal;
        return Ok;
    }
};
