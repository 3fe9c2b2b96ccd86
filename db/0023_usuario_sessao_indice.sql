-- The login's latest standing weighing (the reversal dialog, the last weight) compares
-- upper(usuario_criacao) with upper(trim(session_user)). session_user is a name, whose collation
-- is "C", and the comparison takes it: an index in the database's collation serves no such
-- statement, so a login that never weighed read every weighing ever stored. The index is kept
-- in the comparison's collation instead (upper() itself still runs in the column's, as before).
CREATE INDEX quarteio_usuario_sessao ON vorta_pcp.quarteio ((upper(usuario_criacao) COLLATE "C"), id_quarteio)
    WHERE data_estorno IS NULL;
DROP INDEX vorta_pcp.quarteio_usuario_upper;
