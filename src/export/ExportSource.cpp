/*
 * Gives point-less formats their default point accessors, and adds selection and decimal helpers
 * for the writers.
 */
#include "export/ExportSource.h"

SampleColumn CExportSource::PointColumn(std::size_t, bool, int) const
{
    return {};
}

float CExportSource::PointResidual(std::size_t, uint64_t, std::string& mask) const
{
    // The mask is seven '0' characters, and -1 marks the point invalid in every frame.
    mask.assign(7, '0');
    return -1.0f;
}

std::vector<std::size_t> SelectedIndices(const CExportSource& source, ExportPart part, std::size_t count)
{
    std::vector<std::size_t> indices;
    for (std::size_t i = 0; i < count; ++i)
        if (source.IsSelected(part, i))
            indices.push_back(i);
    return indices;
}

int SampleDecimals(const CExportSource& source, bool scaled, int precision)
{
    // With integer samples, unscaled output at precision 3 gets 0 decimals; scaled output keeps 3.
    return source.IntegerSamples() && !scaled ? 0 : precision;
}
