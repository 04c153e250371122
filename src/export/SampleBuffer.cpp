#include "export/SampleBuffer.h"

void CSampleBuffer::Allocate(bool bInt, size_t count)
{
    Release();
    m_bInt = bInt;
    if (bInt)
        m_pInts = std::make_unique<int16_t[]>(count);
    else
        m_pReals = std::make_unique<float[]>(count);
    m_nSize = count;
}

void CSampleBuffer::AllocateForOverwrite(bool bInt, size_t count)
{
    Release();
    m_bInt = bInt;
    if (bInt)
        m_pInts = std::make_unique_for_overwrite<int16_t[]>(count);
    else
        m_pReals = std::make_unique_for_overwrite<float[]>(count);
    m_nSize = count;
}

void CSampleBuffer::Release()
{
    m_pInts.reset();
    m_pReals.reset();
    m_nSize = 0;
}
