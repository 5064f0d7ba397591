#pragma once

#include "plugins/common/PlainRows.h"

#include "VRPC/Message.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace Pentimor::Plugins {

// What the answer to an M2S_Render request says, for a frame of the
// request's size and pixel bytes.
class RenderReplyReader {
public:
    // The reader keeps a reference to the reply, which must outlive it.
    RenderReplyReader(const Orvel::VRPC::Message& reply, std::int32_t width, std::int32_t height,
                      std::size_t pixelBytes);

    // True when the answer is S2M_Rendered and holds its 8-byte header and
    // the rows of the whole frame, whatever its status. A missing answer (the
    // connection ended), an answer of another type or a shorter one (also a
    // failure reported without rows) is not.
    bool answered() const { return answered_; }

    // The answer's status: 0 when the frame was painted. Only meaningful
    // when answered().
    std::int32_t status() const { return status_; }

    bool painted() const { return answered_ && status_ == 0; }

    // Why the frame was not painted, for the user: the application's reason
    // when its answer reports a failure (the text after the header), or what
    // is wrong with the answer. Empty when painted().
    std::string failureText() const;

    // The painted rows, packed top row first; empty unless painted().
    ConstRows rows() const;

    // Copies the painted rows into the host's rows of the same size; false,
    // leaving them untouched, unless painted().
    bool copyRowsTo(const Rows& target) const;

private:
    const Orvel::VRPC::Message& reply_;
    std::int32_t width_;
    std::int32_t height_;
    std::size_t pixelBytes_;
    bool answered_ = false;
    std::int32_t status_ = 0;
};

}  // namespace Pentimor::Plugins
