/*
 * Splits each record's rows into pieces of about kPieceValues values. RunOrderedPieces renders
 * these pieces and hands them back in order. The take callback writes each record's head before
 * its first piece, copies the piece's bytes to the sink, and tells the written callback when the
 * record's last piece is done.
 */
#include "export/RowPieces.h"

#include "base/OrderedPieces.h"
#include "base/TextSink.h"

#include <algorithm>
#include <vector>

namespace {

// About this many values go to one piece: a hundred kilobytes of text or so, few enough
// for the pieces in flight to stay in the processors' caches.
constexpr uint64_t kPieceValues = 16384;

struct Piece {
    std::size_t record;
    uint64_t first;
    uint64_t end;
};

std::vector<Piece> CutIntoPieces(std::span<const uint64_t> rowsPerRecord, uint64_t rowsPerPiece)
{
    std::vector<Piece> pieces;
    for (std::size_t r = 0; r < rowsPerRecord.size(); ++r) {
        const uint64_t rows = rowsPerRecord[r];
        uint64_t first = 0;
        // The do-while loop means a record with zero rows still yields one empty piece, so its
        // head and written callback still run.
        do {
            const uint64_t end = first + std::min(rowsPerPiece, rows - first);
            pieces.push_back({r, first, end});
            first = end;
        } while (first < rows);
    }
    return pieces;
}

}  // namespace

void WriteRowPieces(CTextSink& sink, std::span<const uint64_t> rowsPerRecord, uint64_t valuesPerRow,
                    const RowPieces& pieces)
{
    // At 4 values per row a piece holds 4096 rows. At 20000 values per row the quotient is 0 and
    // is raised to 1 row. A valuesPerRow of 0 is treated as 1.
    const uint64_t rowsPerPiece = std::max<uint64_t>(1, kPieceValues / std::max<uint64_t>(1, valuesPerRow));
    const std::vector<Piece> cut = CutIntoPieces(rowsPerRecord, rowsPerPiece);
    const auto render = [&](uint64_t i, CTextSink& piece) {
        const Piece& p = cut[i];
        pieces.rows(piece, p.record, p.first, p.end);
    };
    const auto take = [&](uint64_t i, std::string_view bytes) {
        const Piece& p = cut[i];
        // Heads go straight to the sink here, not into the rendered piece bytes.
        if (p.first == 0 && pieces.head)
            pieces.head(sink, p.record);
        sink.WriteBinary(bytes.data(), bytes.size());
        const bool last = p.end == rowsPerRecord[p.record];
        pieces.written(p.record, p.first, p.end, last);
        // Returns whether the sink is still writable, as the result of take.
        return !sink.Failed();
    };
    RunOrderedPieces(cut.size(), render, take);
}
