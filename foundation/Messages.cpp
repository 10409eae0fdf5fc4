// The texts that the library shows to its users.

#include "foundation/ZEMQPFErrors.h"
#include "platform/runtime/ZEMMsgCatalog.h"

namespace zenthra {
namespace {

// Each entry pairs a key with a text in which /p1 and /p2 mark the places of the arguments, so
// their numbers, not their places in the sentence, bind them. CFERR_0001 puts /p2 first: with A as
// /p1 and B as /p2 it reads "B" must come before "A". The OpenERR texts are fragments without
// capital or full stop, unlike the sentences around them.
const ZEMMsgCatalog kErrors(
    kErrorCatalog,
    {
        {"InputERR_1001", "Argument /p1 of /p2 is missing."},
        {"InputERR_1002", "Argument /p1 of /p2 names no type from which an activity can be made."},
        {"InputERR_1003", "A control flow cannot join \"/p1\" and \"/p2\"."},
        {"InputERR_1003.Advice", "Link an output to an input of an activity with the same father."},
        {"InputERR_2001", "The process does not know the type \"/p1\"."},
        {"InputERR_2002", "\"/p1\" cannot be assigned as an item."},
        {"CFERR_0001", "The link contradicts a constraint: \"/p2\" must come before \"/p1\"."},
        {"CFERR_0002", "The link contradicts a chain of constraints between \"/p1\" and \"/p2\"."},
        {"ValidERR_0001", "\"/p1\" has no Start node."},
        {"ValidERR_0002", "\"/p1\" cannot be entered: it is not an activity that has children."},
        {"ValidERR_0003", "No control flow leads on from \"/p1\"."},
        {"ValidERR_0004", "The switch \"/p1\" selects none of its outputs."},
        {"ValidERR_0005", "The operation is not possible in the present state of the process."},
        {"ValidERR_0007", "\"/p1\" has no activity between its Start and its Stop."},
        {"ValidERR_0008", "An AndIn node waits for an activity that has not run."},
        {"OpenERR_0001", "the file shows an activity under itself"},
        {"OpenERR_0002", "a relation of the times of a simulation is not held by its activity"},
        {"PosERR_0001",
         "Position /p1 of \"/p2\" cannot be read: it is no position, or its document is missing."},
        {"Error_AssemblyOperartion", "Items cannot be added to an assembly operation in this way."},
        {"Error_ProcessImplementRelation", "A script cannot change this kind of assignment."},
        {"Error_HOVBehavior", "The items of a behaviour have no assignment types."},
    });

// In the two longer texts /p1 follows the full stop directly, so a separator has to come with the
// argument: "a.CATPart" alone would stick to the sentence. The three Id entries are plain names
// and take no argument.
const ZEMMsgCatalog kStrings(
    kStringsCatalog,
    {
        {"CCPReLinkError", "Some links of the pasted activities could not be restored./p1"},
        {"NoExternalReference", "A product could not be brought into this document./p1"},
        {"PPRId", "PPR"},
        {"PrdId", "Product List"},
        {"RscId", "Resource List"},
    });

// Has internal linkage like the two catalogs above, so code elsewhere cannot refer to it by its
// variable.
const ZEMMsgCatalog kModel(kModelCatalog, {{"Activity.DefaultDescription", "No description"}});

}  // namespace
}  // namespace zenthra
