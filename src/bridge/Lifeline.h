#pragma once

// Tells when a started program has ended: it inherits the write end of a pipe, and the
// read end sees end of file once it and every process it passed that end on to have
// exited. Nothing is ever written into the pipe.
class CLifeline {
public:
    CLifeline() = default;  // no pipe: Ended() from the start
    ~CLifeline();
    CLifeline(CLifeline&& other) noexcept;
    CLifeline& operator=(CLifeline&& other) noexcept;
    CLifeline(const CLifeline&) = delete;
    CLifeline& operator=(const CLifeline&) = delete;

    // Makes the pipe; 0 or the errno of the failure.
    int Open();
    // Closes this process's copy of the write end, once the program holds its own; from
    // then on no later child inherits it.
    void CloseWriteEnd();
    // The read end, readable once the program has ended; -1 when there is no pipe.
    int Fd() const { return m_nReadFd; }
    // True when the program has ended, or there is no pipe to watch.
    bool Ended() const;

private:
    void Close();

    int m_nReadFd = -1;
    int m_nWriteFd = -1;
};
