#include "plugins/ae/MasterDispatch.h"

#include "VRPC/ThunkLog.h"

namespace Pentimor::AE {

void masterDispatch(Orvel::VRPC::Message& message)
{
    // The answer to the quit message carries no waiter: it may arrive before
    // the broker is gone, and is expected.
    if (message.type == Orvel::VRPC::S2M_Exiting) {
        Orvel::VRPC::thunkLogDebug("masterDispatch : S2M_Exiting after quit\n");
        return;
    }
    Orvel::VRPC::thunkLogError("Unexpected message from slave, id: %d", message.type);
}

}  // namespace Pentimor::AE
