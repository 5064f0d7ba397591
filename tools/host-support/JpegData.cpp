#include "tools/host-support/JpegData.h"

#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <vector>

// The JPEG library's headers need the standard declarations first, and its
// message codes need its configuration, which jpeglib.h brings.
#include <jpeglib.h>
// clang-format off
#include <jerror.h>
// clang-format on

namespace Pentimor::HostSupport {

namespace {

constexpr unsigned int kScaleDenominator = 8;

// The library's error manager with the first fault's text and the way back
// from an error.
struct FaultCatcher {
    jpeg_error_mgr manager;
    std::jmp_buf back;
    bool faulty;
    char text[JMSG_LENGTH_MAX];
};

// The warnings that say pixels were made up or lost.
bool isDataFault(int code)
{
    switch (code) {
    case JWRN_ARITH_BAD_CODE:
    case JWRN_BOGUS_PROGRESSION:
    case JWRN_EXTRANEOUS_DATA:
    case JWRN_HIT_MARKER:
    case JWRN_HUFF_BAD_CODE:
    case JWRN_JPEG_EOF:
    case JWRN_MUST_RESYNC:
    case JWRN_NOT_SEQUENTIAL:
        return true;
    default:
        return false;
    }
}

void keepFirstFault(j_common_ptr info)
{
    auto* catcher = reinterpret_cast<FaultCatcher*>(info->err);
    if (catcher->faulty)
        return;
    catcher->faulty = true;
    info->err->format_message(info, catcher->text);
}

[[noreturn]] void errorExit(j_common_ptr info)
{
    keepFirstFault(info);
    std::longjmp(reinterpret_cast<FaultCatcher*>(info->err)->back, 1);
}

void emitMessage(j_common_ptr info, int level)
{
    // Level -1 is a warning; higher levels are trace messages.
    if (level < 0 && isDataFault(info->err->msg_code))
        keepFirstFault(info);
}

void outputNothing(j_common_ptr) {}

// Decodes every scan line into `row`; no object with a destructor lives in
// this frame, which a long jump leaves.
void decodeAll(jpeg_decompress_struct& info, FaultCatcher& catcher, const QByteArray& bytes,
               std::vector<JSAMPLE>& row)
{
    if (setjmp(catcher.back) != 0)
        return;
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    info.scale_num = 1;
    info.scale_denom = kScaleDenominator;
    info.dct_method = JDCT_IFAST;
    info.do_fancy_upsampling = FALSE;
    jpeg_calc_output_dimensions(&info);
    row.resize(std::size_t(info.output_width) * std::size_t(info.output_components));
    jpeg_start_decompress(&info);
    JSAMPROW rows[1] = {row.data()};
    while (info.output_scanline < info.output_height)
        jpeg_read_scanlines(&info, rows, 1);
    jpeg_finish_decompress(&info);
}

// A decompressor that reports to its fault catcher, destroyed when it goes.
class Decompressor {
public:
    Decompressor()
    {
        info.err = jpeg_std_error(&catcher.manager);
        catcher.manager.error_exit = errorExit;
        catcher.manager.emit_message = emitMessage;
        catcher.manager.output_message = outputNothing;
        jpeg_create_decompress(&info);
    }
    ~Decompressor() { jpeg_destroy_decompress(&info); }
    Decompressor(const Decompressor&) = delete;
    Decompressor& operator=(const Decompressor&) = delete;

    FaultCatcher catcher {};
    jpeg_decompress_struct info {};
};

}  // namespace

std::optional<std::string> jpegDataFault(const QByteArray& bytes)
{
    Decompressor decompressor;
    std::vector<JSAMPLE> row;
    decodeAll(decompressor.info, decompressor.catcher, bytes, row);
    if (!decompressor.catcher.faulty)
        return std::nullopt;
    return std::string(decompressor.catcher.text);
}

}  // namespace Pentimor::HostSupport
