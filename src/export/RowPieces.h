#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

class CTextSink;

// A run of data records (DST value blocks, text tables), each a head and then rows 0 ..
// rows - 1. The rows are written in pieces on worker threads: most of an export's time
// is spent formatting them.
struct RowPieces {
    // On the calling thread, before the record's first row; may be left empty.
    std::function<void(CTextSink& sink, std::size_t record)> head;
    // Rows first .. end - 1 of a record, on any thread: reads only.
    std::function<void(CTextSink& sink, std::size_t record, uint64_t first, uint64_t end)> rows;
    // On the calling thread, once those rows are in the sink; last marks a record's end.
    std::function<void(std::size_t record, uint64_t first, uint64_t end, bool last)> written;
};

// Writes every record in order; a record without rows still gets its head and its
// `written` call. Stops after the piece in which the sink failed.
void WriteRowPieces(CTextSink& sink, std::span<const uint64_t> rowsPerRecord, uint64_t valuesPerRow,
                    const RowPieces& pieces);
