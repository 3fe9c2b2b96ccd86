-- The line page's statements are small and run at every stored piece: compiling them (JIT),
-- which the planner's estimates for a year of weighings would start, costs more than running
-- them (48 of 53 ms for a day of 5,751 pieces).
ALTER ROLE pesagem_painel SET jit = off;
