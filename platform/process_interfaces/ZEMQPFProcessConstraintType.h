// The ways in which one activity can make another wait.

#pragma once

namespace zenthra {

enum ZEMQPFProcessConstraintType : int {
  Precedence_Constraint = 0,  ///< Until it has been executed.
  Start_Constraint = 1,
  End_Constraint = 2,
  All_Constraints = 3,  ///< Only in a query or a removal.
};

}  // namespace zenthra
