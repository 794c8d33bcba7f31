// Complete windows that nothing in the running game opens.
