// The editor kit: shared window wiring, record buttons, editing panel, batch
// edit and batch send that every model editor is assembled from.
#pragma once
